#pragma once
// Detached Ed25519 signatures: whether a file is exactly what the holder of a key signed.
#include <filesystem>
#include <string_view>

namespace qn7 {

// True only when `signatureFile` holds the 64-byte Ed25519 signature of the whole of `file` made
// with the private half of `publicKeyPem` (a "PUBLIC KEY" PEM block). Anything else, including a
// missing or unreadable file, a key that is no Ed25519 key or no key at all, is false.
bool VerifyDetachedSignature(const std::filesystem::path& file, const std::filesystem::path& signatureFile,
                             std::string_view publicKeyPem);

}  // namespace qn7
