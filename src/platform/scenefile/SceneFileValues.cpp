/*
 * Turns the JSON value of one component setting into a typed value, or into a text that says what
 * is wrong with it. readSettingValue picks a reader by the declared type. Readers that return a
 * string return an empty one on success, and callers put the place in front, as in "item 2:
 * expected a float, got ..."; readers that return a bool leave the wording to their caller. Object
 * references are checked against the index of the file's objects and kept as ids, so the index
 * must already hold every object a value may name.
 */
#include "platform/scenefile/SceneFileValues.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace ef {
namespace {

using nlohmann::json;

std::string expected(std::string_view what, const json& got) {
  return "expected " + std::string(what) + ", got " + quoteJson(got);
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

/// Splits "a, b, c" at the commas; an empty or blank text is an empty list.
std::vector<std::string> splitCommas(std::string_view text) {
  std::vector<std::string> out;
  // Without this test the loop below would give one empty item for "". Empty items between commas
  // are kept: "a,,b" gives three.
  if (trim(text).empty()) return out;
  for (;;) {
    const std::size_t comma = text.find(',');
    out.emplace_back(trim(text.substr(0, comma)));
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}

/// The elements of a list value: a Tiled list (items {type, value}) or a plain array.
bool listItems(const json& value, std::vector<json>& out, std::string& error) {
  // False only says that the value is no list. A bad item returns true with `error` set, so the
  // caller must look at both.
  if (!value.is_array()) return false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const json& item = value[i];
    if (item.is_object()) {
      if (!item.contains("value")) {
        error = "item " + std::to_string(i + 1) + ": expected {\"type\", \"value\"}, got " + quoteJson(item);
        return true;
      }
      // The item's own "type" is not looked at; the reader of the element judges the value alone.
      out.push_back(item["value"]);
    } else {
      out.push_back(item);
    }
  }
  return true;
}

bool readFloat(const json& value, float& out) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  // 3.4e38 lies just under the largest 32-bit float, so the cast below cannot overflow.
  if (!std::isfinite(d) || std::fabs(d) > 3.4e38) return false;
  out = static_cast<float>(d);
  return true;
}

bool parseFloat(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  // The whole text must be used up, so "1.5x" fails. from_chars also reads "inf" and "nan", hence
  // the last test.
  return ec == std::errc() && p == end && std::isfinite(out);
}

/// The problem of a number outside the setting's range, empty when it is
/// inside. `stored` is the value as the component keeps it: a file's number
/// that only its 32-bit float leaves outside the range says so.
std::string outOfRange(const SettingDecl& decl, std::string_view what, double stored, const json& got) {
  if (!decl.range || decl.range->holds(stored)) return {};
  std::string e = "expected " + std::string(what) + " " + decl.range->text() + ", got " + quoteJson(got);
  // Example: where a number must be above 0, 1e-50 passes as a double but is stored as 0, so the
  // message ends in "(0 as a 32-bit float)". A number from a comma-separated text is a JSON string
  // here and gets no such ending.
  if (got.is_number() && decl.range->holds(got.get<double>())) {
    char buf[40];
    std::snprintf(buf, sizeof buf, " (%g as a 32-bit float)", stored);
    e += buf;
  }
  return e;
}

std::string readVec2(const SettingDecl& decl, const json& value, Vec2& out) {
  if (!value.is_object()) return expected("a Vec2 {x, y}", value);
  // Members left out keep the value of a default Vec2. The setting's range applies to x and to y
  // separately, not to the length.
  out = {};
  for (const auto& [key, member] : value.items()) {
    float* slot = key == "x" ? &out.x : key == "y" ? &out.y : nullptr;
    if (!slot) return "Vec2 has no member \"" + key + "\"";
    if (!readFloat(member, *slot)) return key + ": " + expected("a float", member);
    if (std::string e = outOfRange(decl, "a float", *slot, member); !e.empty()) return key + ": " + e;
  }
  return {};
}

/// A text style {fontSize, color, wordWrap}: each member may be left out.
std::string readTextStyle(const json& value, TextStyleValue& out) {
  if (!value.is_object()) return expected("a GuiStyle {fontSize, color, wordWrap}", value);
  out = {};
  for (const auto& [key, member] : value.items()) {
    if (key == "fontSize") {
      float f = 0;
      if (!readFloat(member, f)) return key + ": " + expected("a float", member);
      // Font sizes have a fixed range of their own; the range of the setting is not consulted for
      // a text style.
      const SettingRange sizes = SettingRange::positive(kMaxStyleFontSize);
      if (!sizes.holds(f)) return key + ": expected a float " + sizes.text() + ", got " + quoteJson(member);
      out.fontSize = f;
    } else if (key == "color") {
      Color c;
      if (!member.is_string() || !readColor(member.get<std::string>(), c))
        return key + ": " + expected("a color \"#AARRGGBB\" or \"#RRGGBB\"", member);
      out.color = c;
    } else if (key == "wordWrap") {
      if (!member.is_boolean()) return key + ": " + expected("a bool", member);
      out.wordWrap = member.get<bool>();
    } else {
      return "GuiStyle has no member \"" + key + "\"";
    }
  }
  return {};
}

bool hasClass(const SceneObjectInfo& info, const SettingDecl& decl) {
  return std::any_of(info.classes.begin(), info.classes.end(),
                     [&](const ComponentClass* c) { return c->type == decl.target; });
}

/// One object id (0 = none) that must name an object of the file, with the
/// referred component when the setting wants one.
std::string readReference(const SettingDecl& decl, const json& value, const SceneObjectIndex& objects, int& out) {
  if (!readWholeNumber(value, out) || out < 0) return expected("an object id", value);
  // 0 returns before the lookup, so "none" is good for component settings too and needs no entry
  // in the index.
  if (out == 0) return {};
  auto it = objects.find(out);
  if (it == objects.end()) return "no object has id " + std::to_string(out);
  const bool wantsComponent = decl.type == SettingType::Component || decl.type == SettingType::ComponentList;
  if (wantsComponent && !hasClass(it->second, decl))
    return "object '" + it->second.name + "' has no " + decl.targetName() + " component";
  return {};
}

// Shared by the id, float and string lists. `commaText` allows a single string in place of an
// array. On a problem `out` may hold the items before the bad one, so callers read into a local
// list and hand it on only when the result is empty.
template <class Item, class ReadOne>
std::string readList(const json& value, bool commaText, std::string_view what, std::vector<Item>& out,
                     ReadOne readOne) {
  std::vector<json> items;
  std::string error;
  if (commaText && value.is_string()) {
    // The pieces become JSON strings: "1, 2.5" gives "1" and "2.5", so a `readOne` used with
    // `commaText` must accept text.
    for (std::string& s : splitCommas(value.get<std::string>())) items.emplace_back(std::move(s));
  } else if (!listItems(value, items, error)) {
    return expected(what, value);
  }
  if (!error.empty()) return error;
  out.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    Item one{};
    if (std::string e = readOne(items[i], one); !e.empty()) return "item " + std::to_string(i + 1) + ": " + e;
    out.push_back(std::move(one));
  }
  return {};
}

}  // namespace

std::string quoteJson(const nlohmann::json& value) {
  // The default error handler throws on invalid UTF-8; replacing the bad bytes lets a message
  // quote any string.
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  // The limit counts bytes: a text of 61 becomes its first 57 and three dots, 60 in all.
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

bool readWholeNumber(const nlohmann::json& value, int& out) {
  if (value.is_number_integer()) {
    // Unsigned numbers are compared as unsigned first: 18446744073709551615 read as a signed
    // 64-bit number would turn into -1 and pass the range test.
    if (value.is_number_unsigned()) {
      const auto u = value.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(INT_MAX)) return false;
      out = static_cast<int>(u);
      return true;
    }
    const auto i = value.get<std::int64_t>();
    if (i < INT_MIN || i > INT_MAX) return false;
    out = static_cast<int>(i);
    return true;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // 3.0 is taken as 3, while 3.5 is refused. The range is tested before the cast because
    // converting a double that does not fit an int is undefined.
    if (!std::isfinite(d) || d != std::floor(d) || d < INT_MIN || d > INT_MAX) return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

bool readColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Alpha starts at 255, so "#RRGGBB", which does not set it, is opaque.
  unsigned channels[4] = {255, 0, 0, 0};  // a, r, g, b
  const std::size_t count = (text.size() - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const char* first = text.data() + 1 + 2 * i;
    // Six digits make `count` 3 and start at index 1 (red); eight make it 4 and start at index 0
    // (alpha). Both digits of a pair must be used up, so "#1G0000" fails. "#80FF0000" gives 128,
    // 255, 0, 0: red at about half alpha.
    auto [p, ec] = std::from_chars(first, first + 2, channels[4 - count + i], 16);
    if (ec != std::errc() || p != first + 2) return false;
  }
  out = {channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f, channels[0] / 255.0f};
  return true;
}

std::string readSettingValue(const SettingDecl& decl, const nlohmann::json& value, const SceneObjectIndex& objects,
                             SceneSetting& out) {
  // `out` points to `decl`, which must outlive it. Both lines run before any check, so after a
  // problem `out` names the setting and holds no ids, but its value is whatever it was before.
  out.decl = &decl;
  out.ids.clear();
  switch (decl.type) {
    case SettingType::Bool:
      if (!value.is_boolean()) return expected("a bool", value);
      out.value = value.get<bool>();
      return {};
    case SettingType::Int: {
      int i = 0;
      if (!readWholeNumber(value, i)) return expected("an int", value);
      if (std::string e = outOfRange(decl, "an int", i, value); !e.empty()) return e;
      out.value = i;
      return {};
    }
    case SettingType::Float: {
      float f = 0;
      if (!readFloat(value, f)) return expected("a float", value);
      if (std::string e = outOfRange(decl, "a float", f, value); !e.empty()) return e;
      out.value = f;
      return {};
    }
    case SettingType::String:
      if (!value.is_string()) return expected("a string", value);
      // An empty `choices` allows any text; otherwise the text must match one exactly, including
      // case.
      if (!decl.choices.empty() &&
          std::find(decl.choices.begin(), decl.choices.end(), value.get<std::string>()) == decl.choices.end()) {
        std::string list;
        for (const std::string& c : decl.choices) list += (list.empty() ? "" : ", ") + quoteJson(c);
        return "expected one of " + list + ", got " + quoteJson(value);
      }
      out.value = value.get<std::string>();
      return {};
    case SettingType::Vec2: {
      Vec2 v;
      if (std::string e = readVec2(decl, value, v); !e.empty()) return e;
      out.value = v;
      return {};
    }
    case SettingType::Color: {
      Color c;
      if (!value.is_string() || !readColor(value.get<std::string>(), c))
        return expected("a color \"#AARRGGBB\" or \"#RRGGBB\"", value);
      out.value = c;
      return {};
    }
    case SettingType::TextStyle: {
      TextStyleValue style;
      if (std::string e = readTextStyle(value, style); !e.empty()) return e;
      out.value = style;
      return {};
    }
    case SettingType::Object:
    case SettingType::Component: {
      int id = 0;
      if (std::string e = readReference(decl, value, objects, id); !e.empty()) return e;
      // The id carries the reference; the value is only an empty ObjectRef, which marks the kind
      // of setting. Id 0 is stored like any other.
      out.ids = {id};
      out.value = ObjectRef();
      return {};
    }
    case SettingType::ObjectList:
    case SettingType::ComponentList: {
      std::vector<int> ids;
      // Comma text is off for ids, so "3, 4" is refused as not a list. Zeros and repeated ids keep
      // their places: [4, 0, 4] gives three ids, provided object 4 exists.
      std::string e = readList(value, false, "a list of object ids", ids,
                               [&](const json& item, int& id) { return readReference(decl, item, objects, id); });
      if (!e.empty()) return e;
      out.ids = std::move(ids);
      out.value = std::vector<ObjectRef>();
      return {};
    }
    case SettingType::FloatList: {
      std::vector<float> list;
      std::string e =
          readList(value, true, "a list of floats or a comma-separated string", list, [&](const json& item, float& f) {
            // Text is tried first, then a JSON number, so ["1.5", 2] works as well as "1.5, 2". In
            // "1,,2" the empty second piece fails both and is reported as item 2.
            if (!(item.is_string() && parseFloat(item.get<std::string>(), f)) && !readFloat(item, f))
              return expected("a float", item);
            return outOfRange(decl, "a float", f, item);
          });
      if (!e.empty()) return e;
      out.value = std::move(list);
      return {};
    }
    case SettingType::StringList: {
      std::vector<std::string> list;
      std::string e = readList(value, true, "a list of strings or a comma-separated string", list,
                               [](const json& item, std::string& s) {
                                 // Strings of an array are kept as they are, blanks and commas
                                 // included; a text that contains a comma therefore needs the
                                 // array form.
                                 if (!item.is_string()) return expected("a string", item);
                                 s = item.get<std::string>();
                                 return std::string();
                               });
      if (!e.empty()) return e;
      out.value = std::move(list);
      return {};
    }
  }
  // Each case above returns, so only a type without a case gets here.
  return "setting type not supported by scene files";
}

}  // namespace ef
