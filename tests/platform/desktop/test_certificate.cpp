/*
 * Makes an elliptic curve key and a certificate signed with that same key in memory, then writes
 * both as PEM files into the object's temporary folder. The constructor does all the work, and
 * AddExtension and OpenForWriting report failure through Require, which throws. The deleters at
 * the top give each OpenSSL object and open file an owner, so such a throw leaks none of them.
 */
#include "platform/desktop/test_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace platform::testing {
namespace {

constexpr long VALID_BEFORE_SECONDS = 60;
constexpr long VALID_FOR_SECONDS = 3600;
constexpr const char* CURVE = "P-256";
constexpr unsigned char COMMON_NAME[] = "Thistledown test server";

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct ExtensionFree {
    void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
};
struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    // The certificate stands as both issuer and subject, since it signs itself. The "hash" value
    // is computed from the subject's public key, so the key must be set before extensions are
    // added.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const std::unique_ptr<X509_EXTENSION, ExtensionFree> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    // X509_add_ext stores a copy, so the local extension is still freed here; -1 appends it.
    Require(extension && X509_add_ext(certificate, extension.get(), -1) == 1, "extension");
}

std::unique_ptr<std::FILE, FileClose> OpenForWriting(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "w"));
    Require(file != nullptr, "cannot write");
    return file;
}

}  // namespace

TestCertificate::TestCertificate(const std::string& names) {
    const std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen(CURVE));
    const std::unique_ptr<X509, CertificateFree> owned(X509_new());
    Require(key && owned, "allocation");
    X509* cert = owned.get();
    Require(X509_set_version(cert, X509_VERSION_3) == 1, "version");
    Require(ASN1_INTEGER_set(X509_get_serialNumber(cert), 1) == 1, "serial");
    X509_gmtime_adj(X509_getm_notBefore(cert), -VALID_BEFORE_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(cert), VALID_FOR_SECONDS);
    Require(X509_set_pubkey(cert, key.get()) == 1, "public key");
    X509_NAME* subject = X509_get_subject_name(cert);
    Require(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, COMMON_NAME, -1, -1, 0) == 1, "name");
    Require(X509_set_issuer_name(cert, subject) == 1, "issuer");
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_subject_key_identifier, "hash");
    AddExtension(cert, NID_subject_alt_name, names.c_str());
    // The signature covers all fields above, so any change must come before it. X509_sign returns
    // the signature's length, hence the test for more than 0.
    Require(X509_sign(cert, key.get(), EVP_sha256()) > 0, "signature");

    Require(PEM_write_X509(OpenForWriting(certificate()).get(), cert) == 1, "certificate file");
    // The null cipher writes the key unencrypted. `this->` is needed because the local `key` hides
    // the method.
    Require(
        PEM_write_PrivateKey(OpenForWriting(this->key()).get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
        "key file");
}

}  // namespace platform::testing
