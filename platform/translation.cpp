#include "platform/translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unordered_map>

#include "platform/cp852.h"
#include "platform/program_location.h"

namespace vorna {
namespace {

constexpr const char* kDomain = "vorna";
constexpr std::string_view kProgramLanguage = "pl";

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using TextTable = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

// What the lookups need for the whole run: the catalogues' place, the language in use
// and every text looked up so far in each language (so that a text handed out once stays
// valid when the language changes).
struct Catalogues {
  std::string directory;
  std::string language{kProgramLanguage};
  bool translating = false;
  std::unordered_map<std::string, TextTable> looked_up;
};

Catalogues& State() {
  static Catalogues state;
  return state;
}

std::string DefaultDirectory() {
  const std::filesystem::path program = ProgramDirectory();
  if (!program.empty()) {
    std::error_code failed;
    std::filesystem::path beside = (program / VORNA_LOCALE_FROM_BINDIR).lexically_normal();
    if (std::filesystem::is_directory(beside, failed)) return beside.string();
  }
  return VORNA_INSTALLED_LOCALE;
}

// The list up to its first entry in the program's own language: a user who puts Polish
// before another language reads the texts as written.
std::string BeforeProgramLanguage(const std::string& list) {
  std::string kept;
  std::size_t pos = 0;
  while (pos <= list.size()) {
    std::size_t end = list.find(':', pos);
    if (end == std::string::npos) end = list.size();
    const std::string entry = list.substr(pos, end - pos);
    if (entry.substr(0, entry.find_first_of("_.@")) == kProgramLanguage) break;
    if (!entry.empty()) kept += (kept.empty() ? "" : ":") + entry;
    pos = end + 1;
  }
  return kept;
}

// The value of the catalogue header's "Language:" field, empty when there is none.
std::string HeaderLanguage(std::string_view header) {
  constexpr std::string_view kField = "Language: ";
  std::size_t at = header.find(kField);
  if (at == std::string_view::npos || (at > 0 && header[at - 1] != '\n')) return "";
  at += kField.size();
  return std::string(header.substr(at, header.find('\n', at) - at));
}

}  // namespace

std::string LanguageListOf(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
  const char* locale = nullptr;
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && value[0] != '\0') {
      locale = value;
      break;
    }
  }
  if (locale == nullptr) return "";
  const std::string_view name = locale;
  if (name == "C" || name == "POSIX") return "";
  if (language != nullptr && language[0] != '\0') return language;
  std::string plain(name.substr(0, name.find_first_of(".@")));
  if (std::size_t at = name.find('@'); at != std::string_view::npos) plain += name.substr(at);
  return plain == "C" || plain == "POSIX" ? "" : plain;
}

void UseEnvironmentLanguage() {
  UseLanguages(LanguageListOf(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG")));
}

void UseLanguages(const std::string& requested) {
  Catalogues& state = State();
  const std::string list = BeforeProgramLanguage(requested);
  state.language = kProgramLanguage;
  state.translating = false;
  if (list.empty()) return;
  // gettext reads the language list from LANGUAGE, which it honours in any locale but
  // "C": the messages' locale becomes C.UTF-8, which every glibc has, so that a language
  // whose locale is not generated here is found as well. Setting the locale also makes
  // gettext forget what it looked up before.
  if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr) std::setlocale(LC_MESSAGES, "");
  setenv("LANGUAGE", list.c_str(), 1);
  if (state.directory.empty()) state.directory = DefaultDirectory();
  bindtextdomain(kDomain, state.directory.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
  const std::string language = HeaderLanguage(dgettext(kDomain, ""));
  if (language.empty() || language == kProgramLanguage) return;
  state.language = language;
  state.translating = true;
}

void SetCatalogueDirectory(const std::string& directory) { State().directory = directory; }

std::string_view TextLanguage() { return State().language; }

std::string_view Tr(std::string_view polish) {
  Catalogues& state = State();
  if (!state.translating || polish.empty()) return polish;
  TextTable& table = state.looked_up[state.language];
  if (auto known = table.find(polish); known != table.end()) return known->second;
  const std::string key = Cp852ToUtf8(polish);
  const char* found = dgettext(kDomain, key.c_str());
  std::string shown = found == key.c_str() ? std::string(polish) : Utf8ToCp852(found);
  return table.emplace(std::string(polish), std::move(shown)).first->second;
}

std::string TrUtf8(std::string_view polish) {
  if (!State().translating || polish.empty()) return std::string(polish);
  const std::string key(polish);
  return dgettext(kDomain, key.c_str());
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  const std::string_view* next = values.begin();
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t mark = pattern.find("%s", at);
    if (mark == std::string_view::npos || next == values.end()) {
      text += pattern.substr(at);
      break;
    }
    text += pattern.substr(at, mark - at);
    text += *next++;
    at = mark + 2;
  }
  return text;
}

}  // namespace vorna
