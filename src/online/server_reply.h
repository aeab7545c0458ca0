#pragma once
/// A game-server reply read into names and values: "gold=120&result=undo". Values are taken exactly as received,
/// and numbers are read in the plain C locale, so "." is always the decimal point.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace online {

/// A reply that the routine handling it cannot go on with: unreadable, or lacking a name or a number it needs.
class ReplyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ServerReply {
  public:
    /// Splits at "&" and then at "=", dropping empty pieces; a piece's third and further parts are dropped. Nothing
    /// when a piece has no value or no name, or a name occurs twice.
    static std::optional<ServerReply> Parse(std::string_view body);

    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    std::optional<std::string_view> Find(std::string_view name) const;
    /// The required value; ReplyError when the reply lacks it.
    const std::string& Text(std::string_view name) const;
    /// The required value as a 32-bit integer: optionally signed decimal digits.
    int Integer(std::string_view name) const;
    /// An optional integer: `absent` when the reply lacks it, ReplyError when it is there but reads otherwise.
    int IntegerOr(std::string_view name, int absent) const;
    /// The required value as a single-precision number: optionally signed digits with an optional "." fraction.
    float Decimal(std::string_view name) const;

    static std::optional<int> ReadInteger(std::string_view text);
    static std::optional<float> ReadFloat(std::string_view text);
    static std::optional<double> ReadDouble(std::string_view text);

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace online
