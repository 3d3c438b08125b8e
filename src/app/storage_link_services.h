#pragma once
// The services of the calculation and the program that the stored files use, installed into
// storageLinks() at start.
namespace qn7 {

struct StorageLinks;

void InstallStorageLinks(StorageLinks& links);

}  // namespace qn7
