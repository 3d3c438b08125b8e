// Detached Ed25519 signatures and the private download folder: only the exact signed bytes with
// the right key pass; every other file, signature or key fails, never raises.
#include "platform/signature.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/private_folder.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/throwaway_signing_key.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using test::ThrowawaySigningKey;

// Each case writes a file and a signature and names a key; what differs from the valid first case
// is the only reason to fail.
TEST(DetachedSignature, OnlyTheSignedBytesWithTheMakersKeyPass) {
  test::ScratchFolder folder;
  const ThrowawaySigningKey maker;
  const ThrowawaySigningKey stranger;
  // The length is given because the text has a zero as its third byte; without it the string would
  // end after "MZ".
  const std::string installer = std::string("MZ\0\x01 installer bytes", 20);
  const fs::path file = folder / "Qn7_Update_2017.exe";
  const fs::path signature = folder / "Qn7_Update_2017.exe.sig";
  test::WriteFile(file, installer);

  struct Case {
    const char* what;
    std::string fileBytes;
    std::string signatureBytes;
    std::string key;
    bool passes;
  };
  std::string flipped = maker.Sign(installer);
  // Turns over the lowest bit of one byte, so the signature keeps its full length and only its
  // content is wrong.
  flipped[10] = static_cast<char>(flipped[10] ^ 0x01);
  // An Ed25519 signature has 64 bytes, so 63 and 65 must both fail. An X25519 key is well formed
  // but serves key exchange and cannot verify. An empty file is valid content if its signature
  // fits.
  const Case cases[] = {
      {"signed by the maker", installer, maker.Sign(installer), maker.PublicKeyPem(), true},
      {"one byte of the file changed", installer + "x", maker.Sign(installer), maker.PublicKeyPem(), false},
      {"one bit of the signature changed", installer, flipped, maker.PublicKeyPem(), false},
      {"signed by someone else", installer, stranger.Sign(installer), maker.PublicKeyPem(), false},
      {"signature cut short", installer, maker.Sign(installer).substr(0, 63), maker.PublicKeyPem(), false},
      {"signature with a byte more", installer, maker.Sign(installer) + "!", maker.PublicKeyPem(), false},
      {"empty signature", installer, "", maker.PublicKeyPem(), false},
      {"no key at all", installer, maker.Sign(installer), "", false},
      {"a text where the key belongs", installer, maker.Sign(installer), "The maker's key belongs here.\n", false},
      {"a key of another kind", installer, maker.Sign(installer), ThrowawaySigningKey("X25519").PublicKeyPem(), false},
      {"empty file, signed", "", maker.Sign(""), maker.PublicKeyPem(), true},
  };
  for (const Case& c : cases) {
    test::WriteFile(file, c.fileBytes);
    test::WriteFile(signature, c.signatureBytes);
    EXPECT_EQ(VerifyDetachedSignature(file, signature, c.key), c.passes) << c.what;
  }
  // The last case left an empty file behind. With a matching pair restored, the missing path is
  // the only cause of each failure below.
  test::WriteFile(file, installer);
  test::WriteFile(signature, maker.Sign(installer));
  EXPECT_FALSE(VerifyDetachedSignature(folder / "missing.exe", signature, maker.PublicKeyPem()));
  EXPECT_FALSE(VerifyDetachedSignature(file, folder / "missing.sig", maker.PublicKeyPem()));
}

TEST(PrivateFolder, IsMadeForTheUserAloneAndRefusesWhatOthersCouldWrite) {
  test::ScratchFolder folder;
  // The parent tmp does not exist either, so both levels have to be created.
  const fs::path made = folder / "tmp" / "QN7 2017";
  ASSERT_TRUE(MakePrivateFolder(made));
  // The mask leaves the nine permission bits, which must be exactly 0700.
  EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(MakePrivateFolder(made));  // already there and the user's own

  const fs::path shared = folder / "shared";
  fs::create_directory(shared);
  // Set explicitly, since the umask would normally take write access for others away from a newly
  // created folder.
  fs::permissions(shared, fs::perms::all);
  EXPECT_FALSE(MakePrivateFolder(shared));

  const fs::path link = folder / "link";
  // The link leads to the folder accepted above, so it is refused for being a link and not for its
  // target.
  fs::create_directory_symlink(made, link);
  EXPECT_FALSE(MakePrivateFolder(link));

  const fs::path file = folder / "file";
  test::WriteFile(file, "x");
  EXPECT_FALSE(MakePrivateFolder(file));
  // Nothing can be created below a plain file; the answer is false, not an exception.
  EXPECT_FALSE(MakePrivateFolder(file / "below"));
}

}  // namespace
}  // namespace qn7
