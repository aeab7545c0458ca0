#pragma once
/// A throwaway self-signed certificate and its key, made at run time so that no key is ever kept in the tree.
#include "platform/temp_folder.h"

#include <filesystem>
#include <string>

namespace platform::testing {

class TestCertificate {
  public:
    /// The names the certificate is valid for, in the certificate's own notation ("DNS:name,IP:address").
    explicit TestCertificate(const std::string& names);

    std::filesystem::path certificate() const { return folder_ / "certificate.pem"; }
    std::filesystem::path key() const { return folder_ / "key.pem"; }

  private:
    TempFolder folder_;
};

}  // namespace platform::testing
