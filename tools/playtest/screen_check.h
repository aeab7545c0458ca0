#pragma once
/// Looks over what is drawn now for the faults a player would see: a picture that was never baked, a label whose
/// term has no text in the language, a text that does not fit its box or shrinks below a readable size, a text
/// that runs to the side of the screen, and two texts of one panel whose lines run into each other.
#include <map>
#include <string>
#include <vector>

#include "tools/playtest/driver.h"

namespace playtest {

/// A language's texts as the game reads them, from the content's text folder.
std::map<std::string, std::string> LanguageTexts(const std::string& language);

/// One line for each fault among the objects that are drawn now, naming the object's path.
std::vector<std::string> CheckScreen(Driver& driver, const std::map<std::string, std::string>& texts);

/// The warnings and errors that the log holds since the last call: missing pictures, clips and terms among them.
std::vector<std::string> LoggedFaults(Driver& driver);

}  // namespace playtest
