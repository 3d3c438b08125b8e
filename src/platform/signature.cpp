/*
 * Checks a detached Ed25519 signature by reading both files whole into memory and passing them,
 * with a PEM public key, to OpenSSL's one-shot verify. Each step that fails returns a plain false,
 * so a caller cannot tell an unreadable file from a wrong signature. The deleters free the OpenSSL
 * objects on the early returns too.
 */
#include "platform/signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace qn7 {

namespace {

constexpr std::size_t kEd25519SignatureSize = 64;

// An empty file gives an empty string; nullopt is kept for failure. Binary mode matters because
// one converted line end would break the signature.
std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

}  // namespace

bool VerifyDetachedSignature(const std::filesystem::path& file, const std::filesystem::path& signatureFile,
                             std::string_view publicKeyPem) {
  const std::optional<std::string> signature = ReadBytes(signatureFile);
  // Only the raw bytes fit: a hex text of the signature has 128 characters and is refused.
  if (!signature || signature->size() != kEd25519SignatureSize) return false;
  const std::optional<std::string> content = ReadBytes(file);
  if (!content) return false;

  std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size())));
  if (!bio) return false;
  std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
  // An RSA key parses as PEM too, but stops here.
  if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) return false;

  std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // Ed25519 signs the message whole: no digest, no streaming.
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                          reinterpret_cast<const unsigned char*>(content->data()), content->size()) == 1;
}

}  // namespace qn7
