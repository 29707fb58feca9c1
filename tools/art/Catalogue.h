// One language's compiled catalogue (a GNU .mo file), read for the words the art carries.
#pragma once

#include <map>
#include <string>

namespace art {

class Catalogue {
  public:
    // Throws std::runtime_error when the file cannot be read or is no .mo file.
    explicit Catalogue(const std::string& moPath);
    // The translation of `text` in `context`; the English text where the catalogue has none.
    std::string Translate(const std::string& context, const std::string& text) const;

  private:
    std::map<std::string, std::string> entries_;  // "context\4text" or "text" -> translation
};

}  // namespace art
