/*
 * Keeps the description of each component class, with its settings and operations, and looks it up
 * by class name or by C++ type. byName_ owns the descriptions and byType_ points into them, so add
 * changes both together. Lookups answer null for something unknown, and the pointers they return
 * last until a class of the same name is added again.
 */
#include "platform/ComponentRegistry.hpp"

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
  }
  return "?";
}

// A target that is not registered is named by type_index::name(), whose text depends on the
// compiler.
std::string SettingDecl::targetName() const {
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
  // A class added under a known name replaces the old one. The old type entry goes first: erased
  // after the next line, it would take the new entry along when both have the same type.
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
