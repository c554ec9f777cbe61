/*
 * Converts JSON values to typed ones and "$ref" paths to objects. The readers build on each other:
 * vectors, colours and lists call the scalar readers for their parts, and they write the target
 * only when every part has been accepted. References need a live RefScope on the same thread;
 * without one, none resolves.
 */
#include "engine/Property.h"

namespace engine::prop {

namespace {
// The innermost live scope of this thread, or null. It does not own the scope.
thread_local const RefScope* g_scope = nullptr;

// Booleans count as 1 and 0, so true is also accepted where an int, float or double is wanted.
// Numbers written as strings are refused.
bool ReadNumber(const nlohmann::json& v, double& out) {
  if (v.is_number()) {
    out = v.get<double>();
    return true;
  }
  if (v.is_boolean()) {
    out = v.get<bool>() ? 1 : 0;
    return true;
  }
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Read(const nlohmann::json& v, bool& out) {
  if (v.is_boolean()) out = v.get<bool>();
  else if (v.is_number()) out = v.get<double>() != 0;
  else return false;
  return true;
}

bool Read(const nlohmann::json& v, int& out) {
  double d = 0;
  // The range is tested on the double because casting a value outside int is undefined. Fractions
  // are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (!ReadNumber(v, d) || d < -2147483648.0 || d > 2147483647.0) return false;
  out = static_cast<int>(d);
  return true;
}

bool Read(const nlohmann::json& v, float& out) {
  double d = 0;
  if (!ReadNumber(v, d)) return false;
  out = static_cast<float>(d);
  return true;
}

bool Read(const nlohmann::json& v, double& out) { return ReadNumber(v, out); }

bool Read(const nlohmann::json& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}

// Goes through the Vec3 reader, so a third number is accepted and dropped.
bool Read(const nlohmann::json& v, Vec2& out) {
  Vec3 p{out.x, out.y, 0};
  if (!Read(v, p)) return false;
  out = {p.x, p.y};
  return true;
}

bool Read(const nlohmann::json& v, Vec3& out) {
  // Starts from the current value, so parts not given are kept: over (1, 2, 3), [5, 6] gives (5,
  // 6, 3) and {"y": 9} gives (1, 9, 3).
  Vec3 p = out;
  float* parts[3] = {&p.x, &p.y, &p.z};
  if (v.is_array()) {
    if (v.size() < 2 || v.size() > 3) return false;
    for (size_t i = 0; i < v.size(); ++i)
      if (!Read(v[i], *parts[i])) return false;
  } else if (v.is_object()) {
    const char* keys[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
      if (v.contains(keys[i]) && !Read(v[keys[i]], *parts[i])) return false;
  } else {
    return false;
  }
  out = p;
  return true;
}

bool ParseHexColor(std::string_view text, Color& out) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha stays 1 when only six digits are given: "#FF8000" gives 1, 128/255 (about 0.502), 0 and
  // 1.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool Read(const nlohmann::json& v, Color& out) {
  if (v.is_string()) return ParseHexColor(v.get<std::string>(), out);
  if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
  Color c{1, 1, 1, 1};
  float* parts[4] = {&c.r, &c.g, &c.b, &c.a};
  for (size_t i = 0; i < v.size(); ++i)
    if (!Read(v[i], *parts[i])) return false;
  out = c;
  return true;
}

// One unreadable item refuses the whole list; an empty array is accepted and empties the target.
template <class T>
static bool ReadList(const nlohmann::json& v, std::vector<T>& out) {
  if (!v.is_array()) return false;
  std::vector<T> list;
  for (const auto& item : v) {
    T t{};
    if (!Read(item, t)) return false;
    list.push_back(std::move(t));
  }
  out = std::move(list);
  return true;
}

bool Read(const nlohmann::json& v, std::vector<std::string>& out) { return ReadList(v, out); }
bool Read(const nlohmann::json& v, std::vector<float>& out) { return ReadList(v, out); }
bool Read(const nlohmann::json& v, std::vector<int>& out) { return ReadList(v, out); }

// Remembers the scope it replaces, so an instantiation nested inside another gives the outer roots
// back when it ends. Scopes must therefore end in reverse order of their creation.
RefScope::RefScope(std::vector<Object*> roots) : roots_(std::move(roots)), saved_(g_scope) { g_scope = this; }
RefScope::~RefScope() { g_scope = saved_; }

Object* ResolveObject(const nlohmann::json& v) {
  if (!g_scope || !v.is_object() || !v.contains("$ref") || !v["$ref"].is_string()) return nullptr;
  std::string path = v["$ref"].get<std::string>();
  const auto& roots = g_scope->roots_;
  if (roots.empty()) return nullptr;
  if (roots.size() == 1) {
    // With a single root the path is relative to it and leaves out its name.
    if (path.empty() || path == ".") return roots[0];
    return roots[0]->FindChild(path);
  }
  // A scene of several roots: the path starts with a root's name.
  std::string_view first = std::string_view(path).substr(0, path.find('/'));
  // For "Enemies/Boss" the first part is "Enemies" and the search below that root is for "Boss".
  // Roots may share a name: if one lacks the child, the next is tried.
  for (Object* root : roots) {
    if (root->name() != first) continue;
    if (first.size() == path.size()) return root;
    if (Object* found = root->FindChild(std::string_view(path).substr(first.size() + 1))) return found;
  }
  return nullptr;
}

bool ReadRef(const nlohmann::json& v, Object*& out) {
  Object* o = ResolveObject(v);
  if (!o) return false;
  out = o;
  return true;
}

}  // namespace engine::prop
