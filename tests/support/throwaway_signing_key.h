#pragma once
// An Ed25519 key made for one test: its public half as a PEM block and detached signatures of
// any bytes, so that signature checks are tested without the maker's key.
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qn7::test {

class ThrowawaySigningKey {
 public:
  // "ED25519" by default; any other algorithm OpenSSL makes a key for ("RSA" needs a size, so use
  // "X25519" or "ED448" for a key of the wrong kind).
  explicit ThrowawaySigningKey(const char* algorithm = "ED25519")
      : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, algorithm), EVP_PKEY_free) {
    if (!key_) throw std::runtime_error("no key");
  }

  std::string PublicKeyPem() const {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key_.get()) != 1) throw std::runtime_error("no PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
  }

  // The signature of the bytes, as it lies in a detached signature file.
  std::string Sign(std::string_view message) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::size_t size = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &size, bytes, message.size()) != 1)
      throw std::runtime_error("cannot sign");
    std::string signature(size, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, bytes,
                       message.size()) != 1)
      throw std::runtime_error("cannot sign");
    signature.resize(size);
    return signature;
  }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

}  // namespace qn7::test
