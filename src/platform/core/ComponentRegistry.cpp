/*
 * Keeps the table of component classes, which can be looked up by name or by C++ type, and writes
 * the texts that describe settings and their ranges. The name map owns the classes and the type
 * map only points into it, so add must change both together. Each class sits in its own heap
 * block, so the pointers handed out by the lookups stay valid while other names are added.
 */
#include "platform/core/ComponentRegistry.hpp"

#include <cmath>
#include <cstdio>

namespace ef {

std::string_view settingTypeName(SettingType type) {
  switch (type) {
    case SettingType::Bool: return "bool";
    case SettingType::Int: return "int";
    case SettingType::Float: return "float";
    case SettingType::String: return "string";
    case SettingType::Vec2: return "vector";
    case SettingType::Color: return "color";
    case SettingType::Object: return "object";
    case SettingType::Component: return "component";
    case SettingType::ObjectList: return "object list";
    case SettingType::ComponentList: return "component list";
    case SettingType::FloatList: return "float list";
    case SettingType::StringList: return "string list";
    case SettingType::TextStyle: return "text style";
  }
  return "?";
}

// Each end follows its own flag: positive(512) excludes 0 and includes 512, so 0 fails while 512
// passes.
bool SettingRange::holds(double v) const {
  if (!std::isfinite(v)) return false;
  const bool aboveLow = lowIncluded ? v >= low : v > low;
  const bool belowHigh = highIncluded ? v <= high : v < high;
  return aboveLow && belowHigh;
}

std::string SettingRange::text() const {
  auto number = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return std::string(buf);
  };
  // A bound of 1e300 or beyond, either way, counts as no bound and is left out: {0, 1e300, false,
  // true} gives "above 0", and the default range gives "finite".
  const bool noLow = low <= -1e300, noHigh = high >= 1e300;
  if (noLow && noHigh) return "finite";
  if (noHigh) return lowIncluded ? number(low) + " or more" : "above " + number(low);
  if (noLow) return highIncluded ? number(high) + " or less" : "below " + number(high);
  if (lowIncluded && highIncluded) return "from " + number(low) + " to " + number(high);
  return (lowIncluded ? "from " : "above ") + number(low) + (highIncluded ? " up to " : " and below ") + number(high);
}

std::string SettingDecl::targetName() const {
  // Looked up when the text is needed, since the referred class may register after the setting is
  // declared.
  if (const ComponentClass* c = ComponentRegistry::instance().find(target)) return c->name;
  return target.name();
}

const SettingDecl* ComponentClass::findSetting(std::string_view n) const {
  for (const SettingDecl& s : settings)
    if (s.name == n) return &s;
  return nullptr;
}

const std::function<void(Component&)>* ComponentClass::findOperation(std::string_view n) const {
  auto it = operations.find(n);
  return it == operations.end() ? nullptr : &it->second;
}

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry;
  return registry;
}

ComponentClass& ComponentRegistry::add(ComponentClass cls) {
  auto owned = std::make_unique<ComponentClass>(std::move(cls));
  ComponentClass& ref = *owned;
  // The old type entry must go before the new one is written; otherwise replacing a class of the
  // same type would erase the fresh entry.
  if (auto old = byName_.find(ref.name); old != byName_.end()) byType_.erase(old->second->type);
  byType_[ref.type] = &ref;
  byName_[ref.name] = std::move(owned);
  return ref;
}

const ComponentClass* ComponentRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentClass* ComponentRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ComponentClass*> ComponentRegistry::all() const {
  std::vector<const ComponentClass*> out;
  for (const auto& [name, cls] : byName_) out.push_back(cls.get());
  return out;
}

}  // namespace ef
