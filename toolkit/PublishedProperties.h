// The published properties of a class: a table of named properties with their kind,
// accessors and optional default. The stream writes and reads them by name.
//
// A class lists its own properties and names its parent's table:
//
//   const TPublishedProperties& TMyItem::ClassProperties() {
//     static const TPublishedProperties props(&TCollectionItem::ClassProperties(), {
//         TPublished<TMyItem>::Boolean<&TMyItem::Enabled, &TMyItem::SetEnabled>("Enabled", false),
//         TPublished<TMyItem>::String<&TMyItem::Name, &TMyItem::SetName>("Name"),
//     });
//     return props;
//   }
//   const TPublishedProperties& Properties() const override { return ClassProperties(); }
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orb {

class TPersistent;
class TCollection;
class TComponent;

enum class TPropKind : std::uint8_t {
  Integer,      // 32-bit signed
  Int64,        // 64-bit signed
  Boolean,      // ordinal 0 or 1
  Enumeration,  // ordinal, written as the name Names[ordinal]
  Set,          // bit mask, bit n = Names[n]
  String,       // UTF-8 bytes; written only when not empty
  Float,        // written only when not zero
  Collection,   // written as a collection value, also when empty or absent
  Persistent,   // a nested object whose properties are written as "Prop.Sub"
  Method,       // the handler's name; written only when assigned (not empty)
  Component,    // a reference to a component; written only when assigned
};

using TEnumNames = std::span<const std::string_view>;

// One published property. Only the accessors of its kind are set: the ordinal pair for
// Integer, Int64, Boolean, Enumeration and Set; the string pair for String and Method; the
// float pair for Float; GetObject for Collection and Persistent; the component pair for
// Component.
struct TPropInfo {
  std::string_view Name;
  TPropKind Kind = TPropKind::Integer;
  TEnumNames Names = {};
  // For ordinal kinds: the value is written only when it differs. Without a default it is
  // always written.
  std::optional<std::int64_t> Default = {};
  std::int64_t (*GetOrdinal)(const TPersistent&) = nullptr;
  void (*SetOrdinal)(TPersistent&, std::int64_t) = nullptr;
  std::string (*GetString)(const TPersistent&) = nullptr;
  void (*SetString)(TPersistent&, std::string_view) = nullptr;
  double (*GetFloat)(const TPersistent&) = nullptr;
  void (*SetFloat)(TPersistent&, double) = nullptr;
  TPersistent* (*GetObject)(const TPersistent&) = nullptr;
  TComponent* (*GetComponent)(const TPersistent&) = nullptr;
  void (*SetComponent)(TPersistent&, TComponent*) = nullptr;
};

class TPublishedProperties {
 public:
  TPublishedProperties(const TPublishedProperties* parent, std::initializer_list<TPropInfo> own);

  // The property of that name (ASCII letters compared without regard to case), the
  // class's own before its ancestors'; nullptr when there is none.
  const TPropInfo* Find(std::string_view name) const;

  // Calls f(const TPropInfo&) for every property, ancestor classes first, each class in
  // declaration order.
  template <class F>
  void ForEach(F&& f) const {
    if (FParent) FParent->ForEach(f);
    for (const TPropInfo& p : FOwn) f(p);
  }

  std::span<const TPropInfo> Own() const { return FOwn; }

 private:
  const TPublishedProperties* FParent;
  std::vector<TPropInfo> FOwn;
};

// Builds TPropInfo rows for class C from its getters and setters (member functions, or
// anything std::invoke accepts with a C).
template <class C>
struct TPublished {
  template <auto Get, auto Put>
  static TPropInfo Integer(std::string_view name, std::optional<std::int64_t> def = {}) {
    return Ordinal<Get, Put>(name, TPropKind::Integer, {}, def);
  }
  template <auto Get, auto Put>
  static TPropInfo Int64(std::string_view name, std::optional<std::int64_t> def = {}) {
    return Ordinal<Get, Put>(name, TPropKind::Int64, {}, def);
  }
  template <auto Get, auto Put>
  static TPropInfo Boolean(std::string_view name, std::optional<bool> def = {}) {
    std::optional<std::int64_t> d;
    if (def) d = *def ? 1 : 0;
    return Ordinal<Get, Put>(name, TPropKind::Boolean, {}, d);
  }
  template <auto Get, auto Put>
  static TPropInfo Enumeration(std::string_view name, TEnumNames names,
                               std::optional<std::int64_t> def = {}) {
    return Ordinal<Get, Put>(name, TPropKind::Enumeration, names, def);
  }
  // Get returns and Put takes the bit mask.
  template <auto Get, auto Put>
  static TPropInfo Set(std::string_view name, TEnumNames names,
                       std::optional<std::int64_t> def = {}) {
    return Ordinal<Get, Put>(name, TPropKind::Set, names, def);
  }
  template <auto Get, auto Put>
  static TPropInfo String(std::string_view name) {
    return Text<Get, Put>(name, TPropKind::String);
  }
  // Get returns the handler's name (empty when unassigned); Put binds by name.
  template <auto Get, auto Put>
  static TPropInfo Method(std::string_view name) {
    return Text<Get, Put>(name, TPropKind::Method);
  }
  template <auto Get, auto Put>
  static TPropInfo Float(std::string_view name) {
    TPropInfo p{name, TPropKind::Float};
    p.GetFloat = [](const TPersistent& o) -> double {
      return static_cast<double>(std::invoke(Get, static_cast<const C&>(o)));
    };
    p.SetFloat = [](TPersistent& o, double v) { std::invoke(Put, static_cast<C&>(o), v); };
    return p;
  }
  // Get returns the collection (or nullptr); the stream reads into that collection.
  template <auto Get>
  static TPropInfo Collection(std::string_view name) {
    return Object<Get>(name, TPropKind::Collection);
  }
  // Get returns the nested persistent object (or nullptr).
  template <auto Get>
  static TPropInfo Persistent(std::string_view name) {
    return Object<Get>(name, TPropKind::Persistent);
  }
  template <auto Get, auto Put>
  static TPropInfo Component(std::string_view name) {
    TPropInfo p{name, TPropKind::Component};
    p.GetComponent = [](const TPersistent& o) -> TComponent* {
      return std::invoke(Get, static_cast<const C&>(o));
    };
    p.SetComponent = [](TPersistent& o, TComponent* v) { std::invoke(Put, static_cast<C&>(o), v); };
    return p;
  }

 private:
  template <class M>
  struct SetterArg;
  template <class R, class K, class A>
  struct SetterArg<R (K::*)(A)> {
    using type = std::remove_cvref_t<A>;
  };
  template <class R, class K, class A>
  struct SetterArg<R (K::*)(A) noexcept> {
    using type = std::remove_cvref_t<A>;
  };

  template <auto Get, auto Put>
  static TPropInfo Ordinal(std::string_view name, TPropKind kind, TEnumNames names,
                           std::optional<std::int64_t> def) {
    TPropInfo p{name, kind, names, def};
    p.GetOrdinal = [](const TPersistent& o) -> std::int64_t {
      return static_cast<std::int64_t>(std::invoke(Get, static_cast<const C&>(o)));
    };
    p.SetOrdinal = [](TPersistent& o, std::int64_t v) {
      using A = typename SetterArg<decltype(Put)>::type;
      std::invoke(Put, static_cast<C&>(o), static_cast<A>(v));
    };
    return p;
  }
  template <auto Get, auto Put>
  static TPropInfo Text(std::string_view name, TPropKind kind) {
    TPropInfo p{name, kind};
    p.GetString = [](const TPersistent& o) -> std::string {
      return std::string(std::invoke(Get, static_cast<const C&>(o)));
    };
    p.SetString = [](TPersistent& o, std::string_view v) {
      using A = typename SetterArg<decltype(Put)>::type;
      std::invoke(Put, static_cast<C&>(o), A(v));
    };
    return p;
  }
  template <auto Get>
  static TPropInfo Object(std::string_view name, TPropKind kind) {
    TPropInfo p{name, kind};
    p.GetObject = [](const TPersistent& o) -> TPersistent* {
      return std::invoke(Get, static_cast<const C&>(o));
    };
    return p;
  }
};

}  // namespace orb
