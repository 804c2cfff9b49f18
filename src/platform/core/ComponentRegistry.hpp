#pragma once
// The component registry: every component class that scenes may name is
// registered here with its operations (callable by name from delayed calls,
// scene-bound buttons and animation events) and its level settings (which the
// scene loader checks and fills, and from which the Tiled project file is made).
//
// In a component's .cpp:
//
//   EF_REGISTER_COMPONENT(Door) {
//     c.setting("speed", &Door::speed);                       // required
//     c.setting("partner", &Door::partner, Need::Optional);   // may be left out
//     c.operation("open", &Door::open);
//   }

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Vec.hpp"
#include "platform/ui/Gui.hpp"

namespace ef {

/// The kinds of value a level setting holds.
enum class SettingType {
  Bool,
  Int,
  Float,
  String,
  Vec2,
  Color,
  Object,         ///< a scene object (ObjectRef)
  Component,      ///< a component of a scene object (Ref<T>); refersTo names its class
  ObjectList,     ///< std::vector<ObjectRef>
  ComponentList,  ///< std::vector<Ref<T>>
  FloatList,      ///< std::vector<float>
  StringList,     ///< std::vector<std::string>
  TextStyle,      ///< GuiStyle: font size, colour, wrapping
};

/// The name of a setting type, as messages and the Tiled project file write it.
std::string_view settingTypeName(SettingType type);

/// A text style as a scene gives it: only the members the scene sets; the
/// others keep the value the component already holds.
struct TextStyleValue {
  std::optional<float> fontSize;  ///< pixels
  std::optional<Color> color;
  std::optional<bool> wordWrap;
  bool operator==(const TextStyleValue&) const = default;
};

/// The largest font size a text style of a scene may ask for, pixels.
inline constexpr float kMaxStyleFontSize = 512;

/// A setting's value as the scene loader hands it over.
using SettingValue = std::variant<bool, int, float, std::string, Vec2, Color, ObjectRef, std::vector<ObjectRef>,
                                  std::vector<float>, std::vector<std::string>, TextStyleValue>;

/// Whether a scene must give a setting.
enum class Need { Required, Optional };

/// The values a number setting accepts (an int, a float, each member of a
/// Vec2, each item of a float list), checked in the type the component stores.
/// Every number a scene gives is finite; a range narrows that further, so that
/// a size, a rate or a step of a scene is never zero, negative or too large to use.
struct SettingRange {
  double low = -1e300, high = 1e300;
  bool lowIncluded = true, highIncluded = true;

  /// Above 0: sizes, rates and steps.
  static constexpr SettingRange positive(double high = 1e300) { return {0, high, false, true}; }
  /// `low` or more.
  static constexpr SettingRange atLeast(double low) { return {low, 1e300, true, true}; }
  /// From `low` to `high`, both included.
  static constexpr SettingRange between(double low, double high) { return {low, high, true, true}; }

  /// True when `v` lies in the range (a value that is not finite never does).
  bool holds(double v) const;
  /// The range as messages write it: "above 0", "0 or more", "from 0 to 1".
  std::string text() const;
};

/// One level setting of a component class.
struct SettingDecl {
  std::string name;
  SettingType type;
  Need need = Need::Required;
  /// Numbers: the values accepted; empty for any finite value.
  std::optional<SettingRange> range;
  std::type_index target = typeid(void);  ///< for Component and ComponentList: the component's C++ type
  /// Stores the value into a component of the class; returns an error text, empty on success.
  std::function<std::string(Component&, const SettingValue&)> assign;
  /// The value a component of the class holds (a new one: the default); none
  /// for references, which a new component never has.
  std::function<std::optional<SettingValue>(const Component&)> read;
  /// Strings: the only values accepted; empty for any string.
  std::vector<std::string> choices;

  /// For Component and ComponentList: the registered name of the referred class.
  std::string targetName() const;
};

/// Everything the engine knows of a component class.
struct ComponentClass {
  std::string name;
  std::type_index type = typeid(void);
  /// The hooks the class overrides (Hooks bits).
  unsigned hooks = Hooks::All;
  /// How the frame loop calls them.
  const FrameHooks* frameHooks = &FrameHooksOf<Component>::table;
  std::function<std::unique_ptr<Component>()> create;
  /// Copies a component (null when the class cannot be copied).
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::vector<SettingDecl> settings;
  std::map<std::string, std::function<void(Component&)>, std::less<>> operations;

  const SettingDecl* findSetting(std::string_view n) const;
  const std::function<void(Component&)>* findOperation(std::string_view n) const;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& instance();
  /// Adds a class; a second class of the same name replaces the first.
  ComponentClass& add(ComponentClass cls);
  const ComponentClass* find(std::string_view name) const;
  const ComponentClass* find(std::type_index type) const;
  /// Every registered class, sorted by name.
  std::vector<const ComponentClass*> all() const;

 private:
  std::map<std::string, std::unique_ptr<ComponentClass>, std::less<>> byName_;
  std::map<std::type_index, ComponentClass*> byType_;
};

namespace detail {

template <class>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class>
struct IsRefVector : std::false_type {};
template <class T>
struct IsRefVector<std::vector<Ref<T>>> : std::true_type {
  using Target = T;
};

/// The registered name of T, or its C++ name while it is not registered.
template <class T>
std::string className() {
  if (const ComponentClass* c = ComponentRegistry::instance().find(std::type_index(typeid(T)))) return c->name;
  return typeid(T).name();
}

template <class T>
std::string refTo(const ObjectRef& ref, Ref<T>& out) {
  SceneObject* o = ref.get();
  if (!o) {
    out = Ref<T>();
    return {};
  }
  T* c = o->getComponent<T>();
  if (!c) return "object '" + o->name() + "' has no " + className<T>() + " component";
  out = Ref<T>(c);
  return {};
}

}  // namespace detail

/// Declares the operations and settings of component class T.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ComponentClass& cls) : cls_(cls) {}

  /// Makes `fn` callable by `name`.
  ClassBuilder& operation(std::string name, void (T::*fn)()) {
    cls_.operations[std::move(name)] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
    return *this;
  }

  /// Declares a level setting stored in `member`; the member's type gives the
  /// setting's type. A number setting (int, float, Vec2, float list) may take a
  /// `range` of the values it accepts.
  template <class M>
  ClassBuilder& setting(std::string name, M T::*member, Need need = Need::Required,
                        std::optional<SettingRange> range = std::nullopt) {
    SettingDecl d;
    d.name = std::move(name);
    d.need = need;
    constexpr bool number = (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>) || std::is_enum_v<M> ||
                            std::is_same_v<M, Vec2> || std::is_same_v<M, std::vector<float>>;
    if (range && !number) throw std::logic_error("setting \"" + d.name + "\": only number settings take a range");
    d.range = range;
    if constexpr (std::is_same_v<M, bool>) {
      d.type = SettingType::Bool;
      d.assign = plain<bool>(member);
    } else if constexpr (std::is_same_v<M, Key>) {
      // Keys are written by name ("Menu", "Escape", "W").
      d.type = SettingType::String;
      d.assign = [member](Component& c, const SettingValue& v) {
        const std::string& name = std::get<std::string>(v);
        const std::optional<Key> key = keyFromName(name);
        if (!key) return "unknown key \"" + name + "\"";
        static_cast<T&>(c).*member = *key;
        return std::string();
      };
    } else if constexpr (std::is_enum_v<M> || (std::is_integral_v<M> && !std::is_same_v<M, bool>)) {
      d.type = SettingType::Int;
      d.assign = [member](Component& c, const SettingValue& v) {
        static_cast<T&>(c).*member = static_cast<M>(std::get<int>(v));
        return std::string();
      };
    } else if constexpr (std::is_same_v<M, float> || std::is_same_v<M, double>) {
      d.type = SettingType::Float;
      d.assign = [member](Component& c, const SettingValue& v) {
        static_cast<T&>(c).*member = static_cast<M>(std::get<float>(v));
        return std::string();
      };
    } else if constexpr (std::is_same_v<M, std::string>) {
      d.type = SettingType::String;
      d.assign = plain<std::string>(member);
    } else if constexpr (std::is_same_v<M, Vec2>) {
      d.type = SettingType::Vec2;
      d.assign = plain<Vec2>(member);
    } else if constexpr (std::is_same_v<M, Color>) {
      d.type = SettingType::Color;
      d.assign = plain<Color>(member);
    } else if constexpr (std::is_same_v<M, GuiStyle>) {
      // Members the scene leaves out keep the component's own value.
      d.type = SettingType::TextStyle;
      d.assign = [member](Component& c, const SettingValue& v) {
        const TextStyleValue& given = std::get<TextStyleValue>(v);
        GuiStyle& style = static_cast<T&>(c).*member;
        if (given.fontSize) style.fontSize = *given.fontSize;
        if (given.color) style.color = *given.color;
        if (given.wordWrap) style.wordWrap = *given.wordWrap;
        return std::string();
      };
    } else if constexpr (std::is_same_v<M, ObjectRef>) {
      d.type = SettingType::Object;
      d.assign = plain<ObjectRef>(member);
    } else if constexpr (std::is_same_v<M, std::vector<ObjectRef>>) {
      d.type = SettingType::ObjectList;
      d.assign = plain<std::vector<ObjectRef>>(member);
    } else if constexpr (std::is_same_v<M, std::vector<float>>) {
      d.type = SettingType::FloatList;
      d.assign = plain<std::vector<float>>(member);
    } else if constexpr (std::is_same_v<M, std::vector<std::string>>) {
      d.type = SettingType::StringList;
      d.assign = plain<std::vector<std::string>>(member);
    } else if constexpr (detail::IsRef<M>::value) {
      using Target = typename detail::IsRef<M>::Target;
      d.type = SettingType::Component;
      d.target = std::type_index(typeid(Target));
      d.assign = [member](Component& c, const SettingValue& v) {
        return detail::refTo<Target>(std::get<ObjectRef>(v), static_cast<T&>(c).*member);
      };
    } else if constexpr (detail::IsRefVector<M>::value) {
      using Target = typename detail::IsRefVector<M>::Target;
      d.type = SettingType::ComponentList;
      d.target = std::type_index(typeid(Target));
      d.assign = [member](Component& c, const SettingValue& v) {
        auto& out = static_cast<T&>(c).*member;
        out.clear();
        for (const ObjectRef& r : std::get<std::vector<ObjectRef>>(v)) {
          Ref<Target> one;
          if (std::string e = detail::refTo<Target>(r, one); !e.empty()) return e;
          out.push_back(one);
        }
        return std::string();
      };
    } else {
      static_assert(sizeof(M) == 0, "this member type cannot be a level setting");
    }
    d.read = [member](const Component& c) -> std::optional<SettingValue> {
      const M& v = static_cast<const T&>(c).*member;
      if constexpr (std::is_same_v<M, Key>)
        return SettingValue(std::string(keyName(v)));
      else if constexpr (std::is_same_v<M, bool>)
        return SettingValue(v);
      else if constexpr (std::is_enum_v<M> || std::is_integral_v<M>)
        return SettingValue(static_cast<int>(v));
      else if constexpr (std::is_floating_point_v<M>)
        return SettingValue(static_cast<float>(v));
      else if constexpr (std::is_same_v<M, std::string> || std::is_same_v<M, Vec2> || std::is_same_v<M, Color> ||
                         std::is_same_v<M, std::vector<float>> || std::is_same_v<M, std::vector<std::string>>)
        return SettingValue(v);
      else if constexpr (std::is_same_v<M, GuiStyle>)
        return SettingValue(TextStyleValue{v.fontSize, v.color, v.wordWrap});
      else
        return std::nullopt;
    };
    cls_.settings.push_back(std::move(d));
    return *this;
  }

  /// Limits the string setting declared last to `values`.
  ClassBuilder& oneOf(std::vector<std::string> values) {
    if (cls_.settings.empty() || cls_.settings.back().type != SettingType::String)
      throw std::logic_error("oneOf follows the declaration of a string setting");
    cls_.settings.back().choices = std::move(values);
    return *this;
  }

 private:
  template <class V, class M>
  static auto plain(M T::*member) {
    return [member](Component& c, const SettingValue& v) {
      static_cast<T&>(c).*member = std::get<V>(v);
      return std::string();
    };
  }
  ComponentClass& cls_;
};

/// Registers component class T under `name`, with the declarations made by `describe`.
template <class T>
bool registerComponent(const char* name, void (*describe)(ClassBuilder<T>&)) {
  static_assert(std::is_base_of_v<Component, T>);
  ComponentClass cls;
  cls.name = name;
  cls.type = std::type_index(typeid(T));
  cls.hooks = overriddenHooks<T>();
  cls.frameHooks = &FrameHooksOf<T>::table;
  if constexpr (std::is_default_constructible_v<T>) cls.create = [] { return std::make_unique<T>(); };
  if constexpr (std::is_copy_constructible_v<T>)
    cls.clone = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
  ComponentClass& added = ComponentRegistry::instance().add(std::move(cls));
  ClassBuilder<T> builder(added);
  if (describe) describe(builder);
  return true;
}

}  // namespace ef

/// Registers a component class under its own name; the block that follows
/// declares its settings and operations through `c` (a ClassBuilder).
#define EF_REGISTER_COMPONENT(Type)                                                                                  \
  static void efDescribe_##Type(::ef::ClassBuilder<Type>& c);                                                        \
  [[maybe_unused]] static const bool efRegistered_##Type = ::ef::registerComponent<Type>(#Type, &efDescribe_##Type); \
  static void efDescribe_##Type([[maybe_unused]] ::ef::ClassBuilder<Type>& c)
