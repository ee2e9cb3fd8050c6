/*
 * Reads C++ sources as plain tokens and works out which string literals reach the translation
 * calls, each with the files it is written in. Every file is tokenized, its brackets paired, and
 * its values and functions noted; only then does Collector gather structures and tables and scan
 * the calls. Resolve follows a key argument back through variables, conditionals, table fields and
 * function results to literals. Where it ends at a parameter of a named function, that function
 * becomes a wrapper and the scan runs again to read its callers. Collector keeps pointers into the
 * sorted vector of sources, which must not change meanwhile.
 */
#include "ShownKeys.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

enum class Kind { Ident, String, Number, Punct };

struct Token {
  Kind kind;
  // For a string this is the decoded content without prefix and quotes. Punctuation is one
  // character, except for "::", "->", "&&" and "||". A character literal is stored as a Number
  // with the text "'".
  std::string text;
};

// Token indices [begin, end).
struct Range {
  int begin;
  int end;
};

struct Function {
  int bodyBegin;  // the '{'
  int bodyEnd;    // its '}'
  std::string name;  // empty for a lambda that is not kept in a named variable
  // One name per parameter position, kept even when it is empty, so that an index here is also the
  // index of the argument in a call.
  std::vector<std::string> params;
};

// An initialiser of a name: "name = expr", "name[] = {...}", "name{...}".
struct Value {
  // The token index of the name. Enclosing turns it into the function the value belongs to, which
  // separates local values from those outside any function.
  int position;
  Range expr;
};

struct Source {
  std::string path;
  bool header = false;
  std::vector<Token> tokens;
  std::vector<int> match;  // the partner of every bracket, -1 elsewhere
  std::vector<std::string> includes;
  std::vector<Function> functions;
  std::map<std::string, std::vector<Value>> values;
  // Declarations count as well as calls, which is how Applicable can tell that a header names a
  // function.
  std::set<std::string> calledNames;  // every name followed by '('

  int Size() const { return static_cast<int>(tokens.size()); }
  // An index outside the tokens gives false, so callers may probe i - 1 or look past the end. The
  // check on the kind keeps a string literal such as ";" from passing for punctuation.
  bool Is(int i, const char* punct) const {
    return i >= 0 && i < Size() && tokens[i].kind == Kind::Punct && tokens[i].text == punct;
  }
  bool IsIdent(int i) const { return i >= 0 && i < Size() && tokens[i].kind == Kind::Ident; }
  bool IsWord(int i, const char* word) const { return IsIdent(i) && tokens[i].text == word; }
  bool IsOpen(int i) const { return Is(i, "(") || Is(i, "[") || Is(i, "{"); }
  // The index after a bracket group starting at i, or i + 1.
  int Skip(int i) const { return IsOpen(i) && match[i] >= 0 ? match[i] + 1 : i + 1; }
};

// ---- reading a file into tokens

bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Turns the text into tokens with one cursor, m_i. Each branch of Run has to move the cursor
// forward, or the loop would not end.
class Tokenizer {
 public:
  Tokenizer(const std::string& text, Source& source) : m_s(text), m_out(source) {}

  void Run() {
    // True while only blanks and comments have been seen on the line; a '#' starts a directive
    // only then.
    bool lineStart = true;
    while (m_i < m_s.size()) {
      const char c = m_s[m_i];
      if (c == '\n') {
        lineStart = true;
        ++m_i;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++m_i;
      } else if (StartsWith("//")) {
        // A length of 0 leaves the cursor on the newline, so that Run sees it and sets lineStart
        // for the next line.
        SkipTo("\n", 0);
      } else if (StartsWith("/*")) {
        SkipTo("*/", 2);
      } else if (c == '#' && lineStart) {
        Directive();
      } else {
        lineStart = false;
        Next();
      }
    }
  }

 private:
  bool StartsWith(const char* text) const { return m_s.compare(m_i, std::strlen(text), text) == 0; }
  // Moves to the next `end` and `length` characters further. Without an `end`, the rest of the
  // text is skipped.
  void SkipTo(const char* end, size_t length) {
    const size_t at = m_s.find(end, m_i + 1);
    m_i = at == std::string::npos ? m_s.size() : at + length;
  }

  // A preprocessor line with its continuations; only "#include "..."" is kept.
  void Directive() {
    // The directive never becomes tokens, so the body of a #define is not taken for code by the
    // later passes.
    std::string line;
    while (m_i < m_s.size() && m_s[m_i] != '\n') {
      if (m_s[m_i] == '\\' && m_i + 1 < m_s.size() && m_s[m_i + 1] == '\n') m_i += 2;
      line += m_s[m_i++];
    }
    // Dropping the '#' first makes "#include" and "# include" give the same word.
    std::istringstream words(line.substr(1));
    std::string word;
    words >> word;
    if (word != "include") return;
    const size_t open = line.find('"');
    // An include in angle brackets has no quote, so both positions are npos and nothing is
    // recorded.
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close != std::string::npos) m_out.includes.push_back(line.substr(open + 1, close - open - 1));
  }

  void Push(Kind kind, std::string text) {
    // Adjacent literals are one literal.
    if (kind == Kind::String && !m_out.tokens.empty() && m_out.tokens.back().kind == Kind::String) {
      // Resolve accepts a literal only as a single token, so "Save " "as" has to become one token,
      // "Save as", to be found as a key.
      m_out.tokens.back().text += text;
      return;
    }
    m_out.tokens.push_back({kind, std::move(text)});
  }

  // Words are tried before quotes because a literal may start with a prefix such as L or R.
  // Operators outside the four pairs are split: "==" gives two "=" tokens and ">>" gives two ">"
  // tokens, and the later passes rely on that.
  void Next() {
    const char c = m_s[m_i];
    if (IdentStart(c)) return Word();
    if (c == '"') return Quoted();
    if (c == '\'') return Character();
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && m_i + 1 < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_i + 1]))))
      return Number();
    if (StartsWith("::") || StartsWith("->") || StartsWith("&&") || StartsWith("||")) {
      Push(Kind::Punct, m_s.substr(m_i, 2));
      m_i += 2;
      return;
    }
    Push(Kind::Punct, std::string(1, c));
    ++m_i;
  }

  void Word() {
    size_t end = m_i;
    while (end < m_s.size() && IdentChar(m_s[end])) ++end;
    const std::string word = m_s.substr(m_i, end - m_i);
    // The cursor now stands on the quote after a prefix, which is where Quoted and Raw expect it.
    m_i = end;
    if (m_i < m_s.size() && m_s[m_i] == '"') {
      if (word == "u8" || word == "L" || word == "u" || word == "U") return Quoted();
      if (word == "R" || word == "u8R" || word == "LR" || word == "uR" || word == "UR") return Raw();
    }
    Push(Kind::Ident, word);
  }

  void Quoted() {
    std::string text;
    ++m_i;
    // A newline also ends the literal, so a missing quote costs at most the rest of its line.
    while (m_i < m_s.size() && m_s[m_i] != '"' && m_s[m_i] != '\n') {
      if (m_s[m_i] == '\\' && m_i + 1 < m_s.size()) {
        const char e = m_s[m_i + 1];
        text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        m_i += 2;
      } else {
        text += m_s[m_i++];
      }
    }
    ++m_i;
    Push(Kind::String, text);
  }

  void Raw() {
    const size_t open = m_s.find('(', m_i);
    if (open == std::string::npos) {
      m_i = m_s.size();
      return;
    }
    // The closing mark repeats the delimiter between the quote and the parenthesis. For R"x(a"b)x"
    // the delimiter is x, the mark is )x" and the token is a"b, with no escapes decoded.
    const std::string close = ")" + m_s.substr(m_i + 1, open - m_i - 1) + "\"";
    const size_t end = m_s.find(close, open);
    const size_t stop = end == std::string::npos ? m_s.size() : end;
    Push(Kind::String, m_s.substr(open + 1, stop - open - 1));
    m_i = end == std::string::npos ? m_s.size() : end + close.size();
  }

  void Character() {
    ++m_i;
    while (m_i < m_s.size() && m_s[m_i] != '\'' && m_s[m_i] != '\n') m_i += m_s[m_i] == '\\' ? 2 : 1;
    ++m_i;
    // The character itself is dropped, so '{' or ';' in a literal cannot disturb the bracket
    // matching or end an expression.
    Push(Kind::Number, "'");
  }

  void Number() {
    size_t end = m_i + 1;
    while (end < m_s.size()) {
      const char d = m_s[end];
      // A sign belongs to the number only right after an exponent letter: "2e-3" is one token,
      // while "2-3" stops at the sign and gives "2" first.
      const bool exponentSign = (d == '+' || d == '-') && std::strchr("eEpP", m_s[end - 1]) != nullptr;
      if (!IdentChar(d) && d != '.' && !exponentSign) break;
      ++end;
    }
    Push(Kind::Number, m_s.substr(m_i, end - m_i));
    m_i = end;
  }

  // Held by reference, so the text must live until Run has returned; the tokens keep copies of
  // their own.
  const std::string& m_s;
  Source& m_out;
  size_t m_i = 0;
};

// Pairs brackets with a stack. A closer takes the innermost open bracket, and brackets left
// without a partner keep -1. Skip, and with it every later pass, depends on this table, so it has
// to run first.
void MatchBrackets(Source& s) {
  s.match.assign(s.tokens.size(), -1);
  std::vector<int> open;
  for (int i = 0; i < s.Size(); ++i) {
    if (s.IsOpen(i)) {
      open.push_back(i);
    } else if ((s.Is(i, ")") || s.Is(i, "]") || s.Is(i, "}")) && !open.empty()) {
      s.match[i] = open.back();
      s.match[open.back()] = i;
      open.pop_back();
    }
  }
}

// The top-level comma-separated parts of [begin, end).
std::vector<Range> SplitArgs(const Source& s, int begin, int end) {
  // Commas inside (), [] or {} are stepped over: "a, g(b, c)" gives "a" and "g(b, c)". An empty
  // range gives no parts, while a trailing comma gives a last, empty part, which Resolve ignores.
  std::vector<Range> parts;
  int start = begin;
  for (int i = begin; i < end;) {
    if (s.Is(i, ",")) {
      parts.push_back({start, i});
      start = i + 1;
    }
    i = s.Skip(i);
  }
  if (start < end || !parts.empty()) parts.push_back({start, end});
  return parts;
}

// The end of the expression that starts at begin: the first top-level ';', ',', ')' or '}'.
int ExpressionEnd(const Source& s, int begin) {
  int i = begin;
  while (i < s.Size() && !s.Is(i, ";") && !s.Is(i, ",") && !s.Is(i, ")") && !s.Is(i, "}")) i = s.Skip(i);
  return i;
}

bool IsOneOf(const std::string& word, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return word == w; });
}

// Notes each "name = expr" and "name{...}", later assignments included, since any of them may
// supply the key. Needs the bracket table.
void CollectValues(Source& s) {
  for (int i = 0; i + 1 < s.Size(); ++i) {
    if (!s.IsIdent(i)) continue;
    const std::string& name = s.tokens[i].text;
    if (name == "VT_MESSAGE_KEY" && s.Is(i + 1, "(") && s.IsIdent(i + 2) && i + 4 < s.Size() &&
        s.tokens[i + 4].kind == Kind::String) {
      // In VT_MESSAGE_KEY(kSaved, "Saved") the name is at i + 2 and the literal at i + 4, so
      // kSaved gets the one-token range [i + 4, i + 5).
      s.values[s.tokens[i + 2].text].push_back({i, {i + 4, i + 5}});
      continue;
    }
    // A member assigned through an object names no variable of its own.
    if (s.Is(i - 1, ".") || s.Is(i - 1, "->")) continue;
    int j = i + 1;
    if (s.Is(j, "[")) j = s.Skip(j);
    // A comparison is two "=" tokens, so a second one right after the first means that this is no
    // assignment.
    if (s.Is(j, "=") && !s.Is(j + 1, "=")) {
      s.values[name].push_back({i, {j + 1, ExpressionEnd(s, j + 1)}});
    } else if (s.Is(j, "{") && s.match[j] >= 0 &&
               ((s.IsIdent(i - 1) && !IsOneOf(s.tokens[i - 1].text,
                                              {"return", "struct", "class", "namespace", "enum", "union",
                                               "public", "private", "protected", "else", "do", "try"})) ||
                s.Is(i - 1, "*") || s.Is(i - 1, "&") || s.Is(i - 1, ">"))) {
      // The braces stay in the range, so Resolve reads the value as a list and looks at each
      // element.
      s.values[name].push_back({i, {j, s.match[j] + 1}});
    }
  }
}

// Finds "name(...) {" and "[...](...) {" by shape alone, stepping over trailing qualifiers and a
// "->" return type to reach the body.
void CollectFunctions(Source& s) {
  for (int i = 1; i < s.Size(); ++i) {
    if (!s.Is(i, "(") || s.match[i] < 0) continue;
    // Recorded before the test for a body, so that plain declarations and calls are kept too.
    if (s.IsIdent(i - 1)) s.calledNames.insert(s.tokens[i - 1].text);
    if (!s.IsIdent(i - 1) && !s.Is(i - 1, "]")) continue;
    int j = s.match[i] + 1;
    while (s.IsIdent(j) && IsOneOf(s.tokens[j].text, {"const", "noexcept", "override", "final", "mutable"})) ++j;
    if (s.Is(j, "->"))
      while (j < s.Size() && !s.Is(j, "{") && !s.Is(j, ";")) ++j;
    if (!s.Is(j, "{") || s.match[j] < 0) continue;
    Function f{j, s.match[j], {}, {}};
    if (s.IsIdent(i - 1)) {
      // Control statements have the same shape as a function definition and are left out by their
      // keyword.
      if (IsOneOf(s.tokens[i - 1].text, {"if", "for", "while", "switch", "catch", "return"})) continue;
      f.name = s.tokens[i - 1].text;
    } else {
      // A lambda: named by the variable that keeps it.
      const int capture = s.match[i - 1];
      // In "auto show = [&](int id) {" the capture starts two tokens after the name, so the lambda
      // is called show. Without such a variable the name stays empty and the lambda never becomes
      // a wrapper.
      if (capture >= 2 && s.Is(capture - 1, "=") && s.IsIdent(capture - 2)) f.name = s.tokens[capture - 2].text;
    }
    for (const Range& p : SplitArgs(s, i + 1, s.match[i])) {
      std::string param;
      // The last identifier before a default value is the name: "const std::string& key = kNone"
      // gives "key".
      for (int k = p.begin; k < p.end && !s.Is(k, "="); ++k)
        if (s.IsIdent(k)) param = s.tokens[k].text;
      f.params.push_back(param);
    }
    s.functions.push_back(std::move(f));
  }
}

// ---- tables of structures

struct StructDef {
  const Source* source;
  // Kept in order of declaration, because the position of a field selects its value in a row
  // without designators.
  std::vector<std::string> fields;
};

struct Table {
  const Source* source;
  int open;  // the '{' of the initialiser
  // True when each braced element is a row; false when the outer braces are themselves the single
  // row.
  bool array;
};

// Reads the structure's body one ';' at a time. A statement with a parenthesis at its top level is
// taken for a function and skipped; otherwise the last identifier before "=" or "{" is the field.
std::vector<std::string> FieldsOf(const Source& s, int open) {
  std::vector<std::string> fields;
  const int close = s.match[open];
  for (int k = open + 1; k < close;) {
    const int start = k;
    bool call = false;
    while (k < close && !s.Is(k, ";")) {
      call = call || s.Is(k, "(");
      k = s.Skip(k);
    }
    std::string name;
    for (int t = start; t < k && !s.Is(t, "=") && !s.Is(t, "{"); ++t)
      if (s.IsIdent(t)) name = s.tokens[t].text;
    if (!call && !name.empty() && !IsOneOf(name, {"public", "private", "protected"})) fields.push_back(name);
    ++k;
  }
  return fields;
}

// Whether #include "inc" names the file at path: the path ends with inc, at a folder boundary.
bool IsIncludedAs(const std::string& path, const std::string& inc) {
  if (path == inc) return true;
  // The length test comes first, so the index of the character before the suffix is valid. For
  // "Core/MessageKeys.h", "MessageKeys.h" passes because a '/' stands before it, and "Keys.h"
  // fails because an 'e' does.
  if (path.size() <= inc.size() || path.compare(path.size() - inc.size(), inc.size(), inc) != 0) return false;
  return path[path.size() - inc.size() - 1] == '/';
}

// ---- the collection

class Collector {
 public:
  explicit Collector(std::vector<Source>& sources) : m_sources(sources) {
    for (Source& s : m_sources) m_byPath[s.path] = &s;
    // Tables are recognised by the names of their structures, so the structures of all files must
    // be known before CollectTables runs.
    CollectStructs();
    CollectTables();
    for (const Source& s : m_sources)
      if (s.header || IsMessageKeyFile(s))
        for (const auto& [name, values] : s.values)
          for (const Value& v : values) m_globalValues[name].push_back({&s, v.expr});
    // The property page's section bar translates the captions it is given; the login dialog
    // translates through the callback the driver hands it.
    for (const char* seed : {"TranslateKey", "AddFoldPanel", "m_translate"})
      m_wrappers[seed].insert({0, std::string()});
  }

  ShownKeys Run() {
    // A call of a wrapper can only be read once the wrapper is known. If Show(key) passes key on
    // to TranslateKey, one round registers Show and the next is sure to read the literals given to
    // Show. The rounds stop when none adds a wrapper, or after ten.
    for (int round = 0; round < 10; ++round) {
      // Each round scans all files again, so the keys are rebuilt from nothing.
      m_keys.clear();
      m_newWrapper = false;
      for (const Source& s : m_sources) ScanCalls(s);
      if (!m_newWrapper) break;
    }
    // Keys defined with VT_MESSAGE_KEY in the message-key file count even when no scanned call
    // uses them.
    for (const Source& s : m_sources)
      if (IsMessageKeyFile(s))
        for (int i = 0; i + 4 < s.Size(); ++i)
          if (s.IsWord(i, "VT_MESSAGE_KEY") && s.Is(i + 1, "(") && s.tokens[i + 4].kind == Kind::String)
            Add(s.tokens[i + 4].text, s);
    return m_keys;
  }

 private:
  // An expression and the file it is written in.
  struct SourceExpr {
    const Source* source;
    Range expr;
  };

  // The file that defines the global message-key constants.
  static bool IsMessageKeyFile(const Source& s) {
    // 15 is the length of "MessageKeys.cpp"; the size test keeps the subtraction from wrapping on
    // shorter paths.
    return s.path.size() >= 15 && s.path.compare(s.path.size() - 15, 15, "MessageKeys.cpp") == 0;
  }

  void Add(const std::string& key, const Source& s) {
    // The path is that of the file holding the literal, which may differ from the file with the
    // translation call. Empty keys are dropped.
    if (!key.empty()) m_keys[key].insert(s.path);
  }

  void CollectStructs() {
    for (const Source& s : m_sources) {
      for (int i = 0; i + 1 < s.Size(); ++i) {
        if (!s.IsWord(i, "struct") && !s.IsWord(i, "class")) continue;
        // "enum class" and "friend class" use the same word but define no structure with fields.
        if (s.IsWord(i - 1, "enum") || s.IsWord(i - 1, "friend")) continue;
        const bool anonymous = s.Is(i + 1, "{");
        if (!anonymous && !s.IsIdent(i + 1)) continue;
        int open = i + 1;
        // The search passes over base classes and gives up at a token that shows a forward
        // declaration, a parameter or a variable instead of a body.
        while (open < s.Size() && !s.Is(open, "{") && !s.Is(open, ";") && !s.Is(open, "(") && !s.Is(open, ")") &&
               !s.Is(open, "="))
          ++open;
        if (!s.Is(open, "{") || s.match[open] < 0) continue;
        // An unnamed structure gets its path and token index as a name; the '#' keeps it apart
        // from real identifiers.
        const std::string name = anonymous ? s.path + "#" + std::to_string(i) : s.tokens[i + 1].text;
        // Equal names in different files are all kept; Member decides which of them applies.
        m_structs[name].push_back({&s, FieldsOf(s, open)});
        // "struct {...} name[] = {...};": the table of an unnamed structure.
        if (anonymous) AddTable(s, s.match[open] + 1, name);
      }
    }
  }

  void CollectTables() {
    for (const Source& s : m_sources)
      for (int i = 0; i + 2 < s.Size(); ++i) {
        if (!s.IsIdent(i) || m_structs.count(s.tokens[i].text) == 0) continue;
        if (s.IsIdent(i + 1)) AddTable(s, i + 1, s.tokens[i].text);
        // std::vector<Row> name = {...}
        if (s.Is(i + 1, ">") && s.IsIdent(i + 2)) AddTable(s, i + 2, s.tokens[i].text, true);
      }
  }

  void AddTable(const Source& s, int nameAt, const std::string& structName, bool array = false) {
    if (!s.IsIdent(nameAt)) return;
    int j = nameAt + 1;
    if (s.Is(j, "[")) {
      array = true;
      j = s.Skip(j);
    }
    if (s.Is(j, "=")) ++j;
    if (!s.Is(j, "{") || s.match[j] < 0) return;
    m_tables[structName].push_back({&s, j, array});
    // The path in the key keeps tables of the same name in different files apart. Within one file
    // the last table of a name decides.
    m_tableTypes[s.path + "#" + s.tokens[nameAt].text] = structName;
  }

  // The initialisers of one field in every entry of the tables of a structure.
  std::vector<SourceExpr> FieldValues(const std::string& structName, const std::string& field, size_t index) {
    std::vector<SourceExpr> found;
    // With the fields id and caption, the row {7, "Open"} gives "Open" for caption, whose index is
    // 1. A row with designators is read by name only, and a field it leaves out gives nothing.
    // Elements of an array that are not braced are skipped.
    for (const Table& table : m_tables[structName]) {
      const Source& s = *table.source;
      std::vector<Range> entries;
      if (table.array) {
        for (const Range& e : SplitArgs(s, table.open + 1, s.match[table.open]))
          if (s.Is(e.begin, "{")) entries.push_back({e.begin + 1, s.match[e.begin]});
      } else {
        entries.push_back({table.open + 1, s.match[table.open]});
      }
      for (const Range& entry : entries) {
        const std::vector<Range> parts = SplitArgs(s, entry.begin, entry.end);
        bool designated = false;
        for (const Range& p : parts)
          if (s.Is(p.begin, ".") && s.IsIdent(p.begin + 1) && s.Is(p.begin + 2, "=")) {
            designated = true;
            if (s.tokens[p.begin + 1].text == field) found.push_back({&s, {p.begin + 3, p.end}});
          }
        if (!designated && index < parts.size()) found.push_back({&s, parts[index]});
      }
    }
    return found;
  }

  const std::vector<const Source*>& IncludedHeaders(const Source& s) {
    // Computed once per path. Callers may hold the returned reference while other entries are
    // added, since a std::map does not move its elements.
    auto [it, fresh] = m_included.try_emplace(s.path);
    if (fresh) {
      for (const Source& h : m_sources) {
        if (!h.header) continue;
        const auto named = [&](const std::string& inc) { return IsIncludedAs(h.path, inc); };
        if (std::any_of(s.includes.begin(), s.includes.end(), named)) it->second.push_back(&h);
      }
    }
    return it->second;
  }

  // The headers a file includes, directly or not.
  const std::vector<const Source*>& Closure(const Source& from) {
    auto [it, fresh] = m_closures.try_emplace(from.path);
    if (fresh) {
      // Starting with the file itself ends include cycles and keeps the file out of its own
      // closure.
      std::set<const Source*> seen{&from};
      std::vector<const Source*> open{&from};
      while (!open.empty()) {
        const Source* next = open.back();
        open.pop_back();
        for (const Source* h : IncludedHeaders(*next))
          if (seen.insert(h).second) {
            open.push_back(h);
            it->second.push_back(h);
          }
      }
    }
    return it->second;
  }

  bool Reaches(const Source& from, const Source& target) {
    const auto& closure = Closure(from);
    return std::find(closure.begin(), closure.end(), &target) != closure.end();
  }

  // The parameter positions at which a call in s hands keys to translation. A function defined in
  // another file counts where s sees, through its includes, a header that names it and that is the
  // definition's own file or one it includes; same-named functions elsewhere do not count.
  std::set<int> Applicable(const Source& s, const std::string& name) {
    std::set<int> positions;
    const auto found = m_wrappers.find(name);
    if (found == m_wrappers.end()) return positions;
    for (const auto& [index, definedIn] : found->second) {
      // An empty path marks the built-in names, which count in every file, as does a function
      // defined in this very file.
      if (definedIn.empty() || definedIn == s.path) {
        positions.insert(index);
        continue;
      }
      const Source* definition = m_byPath[definedIn];
      // A header that the definition's file includes, directly or not, is compiled with it.
      if (s.header && Reaches(*definition, s)) {
        positions.insert(index);
        continue;
      }
      // A copy, because the file itself may be added and the cached closure must stay as it is.
      std::vector<const Source*> visible = Closure(s);
      if (s.header) visible.push_back(&s);
      for (const Source* h : visible) {
        if (h->calledNames.count(name) == 0) continue;
        const auto& seen = IncludedHeaders(*definition);
        if (h == definition || std::find(seen.begin(), seen.end(), h) != seen.end()) {
          positions.insert(index);
          break;
        }
      }
    }
    return positions;
  }

  void ScanCalls(const Source& s) {
    for (int i = 0; i + 1 < s.Size(); ++i) {
      if (!s.IsIdent(i) || !s.Is(i + 1, "(") || s.match[i + 1] < 0) continue;
      const std::set<int> positions = Applicable(s, s.tokens[i].text);
      // In a declaration the parentheses hold parameters, which must not be read as key
      // expressions.
      if (positions.empty() || IsDeclaration(s, i)) continue;
      const std::vector<Range> args = SplitArgs(s, i + 2, s.match[i + 1]);
      // Starting without a frame matters: only then does Ident turn a parameter of the enclosing
      // function into a wrapper.
      for (const int index : positions)
        if (index < static_cast<int>(args.size())) Resolve(s, args[index], 0, nullptr);
    }
  }

  // "Type Name(...)" or "Class::Name(...) {": the function itself, not a call of it.
  static bool IsDeclaration(const Source& s, int i) {
    // An identifier before the name is normally its return type; after the listed keywords an
    // expression follows, so it is a call.
    if (s.IsIdent(i - 1)) return !IsOneOf(s.tokens[i - 1].text, {"return", "else", "case", "new"});
    if (s.Is(i - 1, "*") || s.Is(i - 1, "&")) return true;
    // A qualified name may be a call or a definition, so what follows the parameter list decides:
    // a body or an initialiser list means a definition.
    if (s.Is(i - 1, "::")) {
      int j = s.match[i + 1] + 1;
      while (s.IsIdent(j) && IsOneOf(s.tokens[j].text, {"const", "noexcept", "override"})) ++j;
      return s.Is(j, "{") || s.Is(j, ":");
    }
    return false;
  }

  // Picks the innermost body around pos, the one that begins last. Lambdas count as functions, so
  // code in a lambda belongs to the lambda. Null means outside any function.
  static const Function* Enclosing(const Source& s, int pos) {
    const Function* best = nullptr;
    for (const Function& f : s.functions)
      if (f.bodyBegin < pos && pos < f.bodyEnd && (!best || f.bodyBegin > best->bodyBegin)) best = &f;
    return best;
  }

  // The arguments of a call whose results are being read.
  struct Frame {
    const Source* caller;
    std::map<std::string, Range> args;
    // The arguments were written in the caller, so their names must be looked up with the caller's
    // own frame. Frames live on the stack of Returns and are valid only during its nested calls.
    const Frame* outer;
  };

  // Tries the forms of an expression in turn, and the order matters: a conditional is split before
  // its parts are judged, and conversions are unwrapped before the general call. An expression of
  // another form, such as a concatenation, adds nothing.
  void Resolve(const Source& s, Range r, int depth, const Frame* frame) {
    int a = r.begin;
    int b = r.end;
    // The depth limit ends chains that lead back to themselves, such as a function that returns
    // its own result.
    if (depth > 10 || a >= b) return;
    // Only a pair around the whole expression is removed; in "(a) + (b)" the first parenthesis
    // closes too early.
    while (s.Is(a, "(") && s.match[a] == b - 1) {
      ++a;
      --b;
    }
    if (a >= b) return;
    if (Ternary(s, a, b, depth, frame)) return;
    const Token& first = s.tokens[a];
    if (b - a == 1 && first.kind == Kind::String) return Add(first.text, s);
    if (s.Is(a, "{") && s.match[a] == b - 1) {
      for (const Range& e : SplitArgs(s, a + 1, b - 1)) Resolve(s, e, depth + 1, frame);
      return;
    }
    if (Conversion(s, a, b, depth, frame)) return;
    if (b - a == 1 && first.kind == Kind::Ident) return Ident(s, a, depth, frame);
    // An element of an array: the array's initialiser.
    if (first.kind == Kind::Ident && s.Is(a + 1, "[") && s.match[a + 1] == b - 1) return Ident(s, a, depth, frame);
    if (s.IsIdent(b - 1) && b - a >= 3 && (s.Is(b - 2, ".") || s.Is(b - 2, "->"))) return Member(s, a, b, depth);
    if (s.Is(a, "&") || s.Is(a, "*")) return Resolve(s, {a + 1, b}, depth + 1, frame);
    if (first.kind == Kind::Ident && s.Is(a + 1, "(") && s.match[a + 1] == b - 1) Returns(s, a, b, depth, frame);
  }

  // "c ? x : y": both x and y.
  bool Ternary(const Source& s, int a, int b, int depth, const Frame* frame) {
    int question = -1;
    for (int i = a; i < b && question < 0; i = s.Skip(i))
      if (s.Is(i, "?")) question = i;
    if (question < 0) return false;
    // For "c ? d ? x : y : z" the inner '?' raises the count to 1, so the first ':' is passed over
    // and the second one splits the expression into "d ? x : y" and "z". A "::" is a token of its
    // own and is never taken for the colon.
    int nested = 0;
    for (int i = question + 1; i < b; i = s.Skip(i)) {
      if (s.Is(i, "?")) ++nested;
      if (!s.Is(i, ":")) continue;
      if (nested-- > 0) continue;
      Resolve(s, {question + 1, i}, depth + 1, frame);
      Resolve(s, {i + 1, b}, depth + 1, frame);
      break;
    }
    return true;
  }

  // wxString(x), wxString::FromUTF8(x), wxT(x), _(x): x itself.
  bool Conversion(const Source& s, int a, int b, int depth, const Frame* frame) {
    if (!s.IsIdent(a) || !IsOneOf(s.tokens[a].text, {"wxString", "wxT", "wxS", "_", "_T"})) return false;
    int open = a + 1;
    if (s.Is(a + 1, "::") && s.IsIdent(a + 2) &&
        IsOneOf(s.tokens[a + 2].text, {"FromUTF8", "FromUTF8Unchecked", "FromAscii"}))
      open = a + 3;
    // The call must span the whole expression; a conversion followed by a further member call is
    // left to the other cases.
    if (!s.Is(open, "(") || s.match[open] != b - 1) return false;
    const std::vector<Range> args = SplitArgs(s, open + 1, b - 1);
    if (!args.empty()) Resolve(s, args[0], depth + 1, frame);
    return true;
  }

  // Looks a name up from the nearest meaning outwards: bound argument, loop variable, parameter,
  // local value, value outside functions, and last the global constants. The first that applies
  // hides the rest.
  void Ident(const Source& s, int pos, int depth, const Frame* frame) {
    const std::string& name = s.tokens[pos].text;
    if (frame) {
      const auto arg = frame->args.find(name);
      if (arg != frame->args.end()) return Resolve(*frame->caller, arg->second, depth + 1, frame->outer);
    }
    const Function* f = Enclosing(s, pos);
    if (RangeFor(s, pos, name, f, depth, frame)) return;
    if (f && !frame) {
      const auto param = std::find(f->params.begin(), f->params.end(), name);
      if (param != f->params.end()) {
        // No key is known here yet; the literals are found where this function is called, once it
        // is registered as a wrapper.
        if (!f->name.empty()) AddWrapper(f->name, static_cast<int>(param - f->params.begin()), s);
        return;
      }
    }
    const auto values = s.values.find(name);
    if (values != s.values.end()) {
      // The function's own initialisers first, then those outside any function.
      std::vector<Range> local;
      std::vector<Range> outside;
      for (const Value& v : values->second) {
        const Function* at = Enclosing(s, v.position);
        if (f && at == f) local.push_back(v.expr);
        if (!at) outside.push_back(v.expr);
      }
      // Each value the function gives the name is followed, since the tokens do not tell which one
      // holds at this point. Values of other functions are ignored.
      for (const Range& e : local.empty() ? outside : local) Resolve(s, e, depth + 1, frame);
      if (!local.empty() || !outside.empty()) return;
    }
    const auto global = m_globalValues.find(name);
    if (global != m_globalValues.end())
      for (const SourceExpr& g : global->second) Resolve(*g.source, g.expr, depth + 1, nullptr);
  }

  // "for (... name : range)" around pos: the range's entries.
  bool RangeFor(const Source& s, int pos, const std::string& name, const Function* f, int depth, const Frame* frame) {
    // The search runs backwards, so the innermost matching loop wins, and it stops at the start of
    // the enclosing body.
    const int lowest = f ? f->bodyBegin : 0;
    for (int i = pos - 1; i > lowest; --i) {
      if (!s.IsWord(i, "for") || !s.Is(i + 1, "(") || s.match[i + 1] < 0) continue;
      const int close = s.match[i + 1];
      // A header that closed earlier matters only if pos lies in the statement it controls;
      // otherwise that loop is already over.
      if (close < pos && !InStatement(s, close, pos)) continue;
      int colon = i + 2;
      while (colon < close && !s.Is(colon, ":")) ++colon;
      if (colon < close && s.IsWord(colon - 1, name.c_str())) {
        Resolve(s, {colon + 1, close}, depth + 1, frame);
        return true;
      }
    }
    return false;
  }

  // Whether pos lies in the statement that follows a for header ending at close.
  static bool InStatement(const Source& s, int close, int pos) {
    int j = close + 1;
    if (s.Is(j, "{")) return pos < s.match[j];
    while (j < s.Size() && !s.Is(j, ";")) j = s.Skip(j);
    return pos < j;
  }

  void AddWrapper(const std::string& name, int index, const Source& s) {
    // The flag is raised only for a new pair of position and file; otherwise Run would use up its
    // ten rounds each time.
    if (m_wrappers[name].insert({index, s.path}).second) m_newWrapper = true;
  }

  // x.field, x->field, table[i].field: that field in the tables of x's structure.
  void Member(const Source& s, int a, int b, int depth) {
    const std::string& field = s.tokens[b - 1].text;
    std::string type;
    // The type is known for a plain variable or a table element; for longer forms it stays empty,
    // and the structures of this file and then those of its direct includes are searched for the
    // field.
    if (b - a == 3 && s.IsIdent(a)) type = TypeOf(s, a, s.tokens[a].text);
    if (s.IsIdent(a) && s.Is(a + 1, "[") && s.match[a + 1] == b - 3) type = TableType(s, s.tokens[a].text);
    std::vector<std::pair<std::string, const StructDef*>> candidates;
    const auto add = [&](const std::string& name, const StructDef& def) {
      // A structure of another source file is not the one this file's tables are made of.
      if (!def.source->header && def.source != &s) return;
      if (std::find(def.fields.begin(), def.fields.end(), field) != def.fields.end())
        candidates.push_back({name, &def});
    };
    if (m_structs.count(type))
      for (const StructDef& def : m_structs[type]) add(type, def);
    // Reached when the type is unknown or has no such field. Any structure of this file with that
    // field will do, so more than one may be followed.
    if (candidates.empty())
      for (const auto& [name, defs] : m_structs)
        for (const StructDef& def : defs)
          if (def.source == &s) add(name, def);
    if (candidates.empty()) {
      const auto& headers = IncludedHeaders(s);
      for (const auto& [name, defs] : m_structs)
        for (const StructDef& def : defs)
          if (std::find(headers.begin(), headers.end(), def.source) != headers.end()) add(name, def);
    }
    for (const auto& [name, def] : candidates) {
      const size_t index = std::find(def->fields.begin(), def->fields.end(), field) - def->fields.begin();
      // A structure from a header may have tables in any file; one from a .cpp file counts only
      // with the tables of this file.
      for (const SourceExpr& value : FieldValues(name, field, index))
        if (def->source->header || value.source == &s) Resolve(*value.source, value.expr, depth + 1, nullptr);
    }
  }

  std::string TableType(const Source& s, const std::string& name) const {
    const auto found = m_tableTypes.find(s.path + "#" + name);
    return found == m_tableTypes.end() ? std::string() : found->second;
  }

  // The structure a variable is declared with: "Row& x", "const Row* x", "auto& x : table".
  std::string TypeOf(const Source& s, int pos, const std::string& name) const {
    const Function* f = Enclosing(s, pos);
    // A parameter is declared before the body, so the search goes up to 200 tokens further back
    // than the opening brace.
    const int lowest = std::max(0, f ? f->bodyBegin - 200 : 0);
    for (int i = pos - 1; i > lowest; --i) {
      // Looks for the nearest earlier mention that reads as a declaration. A mere use, as in
      // "f(row)", has no structure name before it, so the search goes on to an older one.
      if (!s.IsWord(i, name.c_str()) || i + 1 >= s.Size() || s.tokens[i + 1].kind != Kind::Punct) continue;
      if (std::string(":=;({,)").find(s.tokens[i + 1].text) == std::string::npos || s.tokens[i + 1].text.size() != 1)
        continue;
      int k = i - 1;
      while (k > 0 && (s.Is(k, "&") || s.Is(k, "*") || s.Is(k, "(") || s.IsWord(k, "const"))) --k;
      if (s.IsIdent(k) && m_structs.count(s.tokens[k].text)) return s.tokens[k].text;
      if (s.IsWord(k, "auto") && s.Is(i + 1, ":") && s.IsIdent(i + 2)) return TableType(s, s.tokens[i + 2].text);
    }
    return std::string();
  }

  // A call of a function of this file: the keys it returns, its parameters bound to the call's
  // arguments.
  void Returns(const Source& s, int a, int b, int depth, const Frame* frame) {
    const std::string& name = s.tokens[a].text;
    // The arguments of a wrapper are already collected by ScanCalls.
    if (m_wrappers.count(name)) return;
    const std::vector<Range> args = SplitArgs(s, a + 2, b - 1);
    for (const Function& f : s.functions) {
      if (f.name != name) continue;
      // For TranslateKey(Pick(on, "Open")) with "return b ? x : "None";" in Pick(bool b, const
      // char* x), x is bound to "Open", so both "Open" and "None" are added. All functions of that
      // name in the file are read.
      Frame call{&s, {}, frame};
      for (size_t p = 0; p < f.params.size() && p < args.size(); ++p)
        if (!f.params[p].empty()) call.args[f.params[p]] = args[p];
      for (int k = f.bodyBegin; k < f.bodyEnd; ++k)
        if (s.IsWord(k, "return")) Resolve(s, {k + 1, ExpressionEnd(s, k + 1)}, depth + 1, &call);
    }
  }

  // The maps below hold pointers to its elements, so the vector must not grow or be reordered
  // while the collector lives.
  std::vector<Source>& m_sources;
  std::map<std::string, Source*> m_byPath;
  std::map<std::string, std::vector<StructDef>> m_structs;
  std::map<std::string, std::vector<Table>> m_tables;
  std::map<std::string, std::string> m_tableTypes;  // "path#table" -> structure
  std::map<std::string, std::vector<SourceExpr>> m_globalValues;
  std::map<std::string, std::vector<const Source*>> m_included;
  std::map<std::string, std::vector<const Source*>> m_closures;
  std::map<std::string, std::set<std::pair<int, std::string>>> m_wrappers;  // name -> (position, defined in)
  bool m_newWrapper = false;
  ShownKeys m_keys;
};

bool IsSourceFile(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".cpp" || ext == ".h" || ext == ".hpp";
}

}  // namespace

ShownKeys CollectShownKeys(const fs::path& root, const std::vector<std::string>& folders) {
  std::vector<Source> sources;
  for (const std::string& folder : folders) {
    // A folder that does not exist is passed over and adds no keys.
    if (!fs::is_directory(root / folder)) continue;
    for (auto it = fs::recursive_directory_iterator(root / folder); it != fs::recursive_directory_iterator(); ++it) {
      if (it->is_directory() && it->path().filename() == "tests") {
        // Keeps the iterator from entering the folder, so literals used in tests do not count as
        // shown.
        it.disable_recursion_pending();
        continue;
      }
      if (!it->is_regular_file() || !IsSourceFile(it->path())) continue;
      std::ifstream in(it->path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      Source s;
      // Relative and with '/' on every platform, since IsIncludedAs looks for that separator and
      // the path appears in the result.
      s.path = fs::relative(it->path(), root).generic_string();
      s.header = it->path().extension() != ".cpp";
      // The temporary text lives until the end of this statement, and Run is finished by then.
      Tokenizer(text.str(), s).Run();
      MatchBrackets(s);
      CollectValues(s);
      CollectFunctions(s);
      sources.push_back(std::move(s));
    }
  }
  // Directory order is unspecified, so sorting gives the same scan order each time. It has to
  // happen before the collector takes pointers to the elements.
  std::sort(sources.begin(), sources.end(), [](const Source& x, const Source& y) { return x.path < y.path; });
  return Collector(sources).Run();
}
