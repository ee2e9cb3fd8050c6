/*
 * Rewrites paths purely as text, without looking at the file system. Normalising turns backslashes
 * into slashes, merges repeated ones and drops "." segments, but leaves ".." as it is.
 */
#include "platform/paths.h"

namespace plat {

std::string normalisePath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  std::size_t i = 0;
  while (i < path.size()) {
    const char c = path[i] == '\\' ? '/' : path[i];
    if (c == '/') {
      if (out.empty() || out.back() != '/') out += '/';
      ++i;
      continue;
    }
    // A "." segment adds nothing: skip it together with its separator.
    const bool atSegmentStart = out.empty() || out.back() == '/';
    const bool dotSegment = c == '.' && (i + 1 == path.size() || path[i + 1] == '/' || path[i + 1] == '\\');
    // "a/./b" becomes "a/b". A path that is just "." stays, and a leading "./" is kept.
    if (atSegmentStart && dotSegment && !(out.empty() && i + 1 == path.size())) {
      i += (i + 1 < path.size()) ? 2 : 1;
      if (out.empty()) out = "./";
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

std::string joinPath(std::string_view left, std::string_view right) {
  std::string out(left);
  while (!out.empty() && (out.back() == '/' || out.back() == '\\')) out.pop_back();
  std::size_t start = 0;
  while (start < right.size() && (right[start] == '/' || right[start] == '\\')) ++start;
  // A left side of "/" was emptied above and gets its slash back here; an empty left side adds
  // none.
  if (!out.empty() || (!left.empty())) out += '/';
  out.append(right.substr(start));
  return out;
}

}  // namespace plat
