// Reference-counted interfaces with identity queries.
//
// An interface is an abstract class deriving from IUnknown that names its identifier in a
// static member `IID`. Objects are reached only through TIntfPtr, which counts references,
// and Query<I>(p), which asks an object for another of its interfaces. Nobody calls AddRef
// or Release by hand.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>

namespace orb {

struct TGUID {
  std::uint32_t D1 = 0;
  std::uint16_t D2 = 0;
  std::uint16_t D3 = 0;
  std::uint8_t D4[8] = {};

  friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
};

namespace guid_detail {
constexpr std::uint32_t HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  throw "bad hex digit in GUID";  // only ever evaluated at compile time
}
constexpr std::uint32_t Hex(const char* s, int digits) {
  std::uint32_t v = 0;
  for (int i = 0; i < digits; ++i) v = v * 16 + HexDigit(s[i]);
  return v;
}
}  // namespace guid_detail

// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time.
consteval TGUID MakeGUID(const char (&s)[39]) {
  using guid_detail::Hex;
  TGUID g;
  g.D1 = Hex(s + 1, 8);
  g.D2 = static_cast<std::uint16_t>(Hex(s + 10, 4));
  g.D3 = static_cast<std::uint16_t>(Hex(s + 15, 4));
  g.D4[0] = static_cast<std::uint8_t>(Hex(s + 20, 2));
  g.D4[1] = static_cast<std::uint8_t>(Hex(s + 22, 2));
  for (int i = 0; i < 6; ++i) g.D4[2 + i] = static_cast<std::uint8_t>(Hex(s + 25 + 2 * i, 2));
  return g;
}

// The queryable base interface. QueryInterface stores an interface pointer that already
// counts one reference in *obj and returns true, or stores nullptr and returns false.
class IUnknown {
 public:
  static constexpr TGUID IID = MakeGUID("{00000000-0000-0000-C000-000000000046}");

  virtual bool QueryInterface(const TGUID& iid, void** obj) noexcept = 0;
  virtual std::int32_t AddRef() noexcept = 0;
  virtual std::int32_t Release() noexcept = 0;

 protected:
  ~IUnknown() = default;
};

// Owns one reference to an interface.
template <class I>
class TIntfPtr {
 public:
  TIntfPtr() noexcept = default;
  TIntfPtr(std::nullptr_t) noexcept {}
  // Takes over a reference the caller already counted (as QueryInterface hands out).
  static TIntfPtr Adopt(I* p) noexcept {
    TIntfPtr r;
    r.FPtr = p;
    return r;
  }
  // Counts a new reference to p.
  explicit TIntfPtr(I* p) noexcept : FPtr(p) {
    if (FPtr) FPtr->AddRef();
  }
  TIntfPtr(const TIntfPtr& o) noexcept : TIntfPtr(o.FPtr) {}
  TIntfPtr(TIntfPtr&& o) noexcept : FPtr(std::exchange(o.FPtr, nullptr)) {}
  ~TIntfPtr() { reset(); }

  TIntfPtr& operator=(TIntfPtr o) noexcept {
    std::swap(FPtr, o.FPtr);
    return *this;
  }

  void reset() noexcept {
    if (I* p = std::exchange(FPtr, nullptr)) p->Release();
  }
  I* get() const noexcept { return FPtr; }
  I* operator->() const noexcept { return FPtr; }
  I& operator*() const noexcept { return *FPtr; }
  explicit operator bool() const noexcept { return FPtr != nullptr; }

  friend bool operator==(const TIntfPtr& a, const TIntfPtr& b) noexcept { return a.FPtr == b.FPtr; }
  friend bool operator==(const TIntfPtr& a, std::nullptr_t) noexcept { return a.FPtr == nullptr; }

 private:
  I* FPtr = nullptr;
};

// Asks any interface of an object for interface I; null when the object does not offer it.
template <class I, class J>
TIntfPtr<I> Query(J* from) noexcept {
  if (!from) return nullptr;
  void* obj = nullptr;
  if (!from->QueryInterface(I::IID, &obj)) return nullptr;
  return TIntfPtr<I>::Adopt(static_cast<I*>(obj));
}

template <class I, class J>
TIntfPtr<I> Query(const TIntfPtr<J>& from) noexcept {
  return Query<I>(from.get());
}

// Base of reference-counted objects implementing the given interfaces. The count is atomic;
// the object deletes itself when the last reference goes. A derived class answers queries
// for further identifiers by overriding GetInterface.
template <class... Interfaces>
class TInterfacedObject : public Interfaces... {
 public:
  TInterfacedObject() = default;
  TInterfacedObject(const TInterfacedObject&) = delete;
  TInterfacedObject& operator=(const TInterfacedObject&) = delete;
  virtual ~TInterfacedObject() = default;

  bool QueryInterface(const TGUID& iid, void** obj) noexcept override {
    *obj = GetInterface(iid);
    if (!*obj) return false;
    AddRef();
    return true;
  }
  std::int32_t AddRef() noexcept override {
    return FRefCount.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  std::int32_t Release() noexcept override {
    const std::int32_t left = FRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
  }
  std::int32_t RefCount() const noexcept { return FRefCount.load(std::memory_order_relaxed); }

 protected:
  // Returns the pointer for iid without counting a reference, or nullptr. The default
  // answers IUnknown (through the first interface) and each listed interface.
  virtual void* GetInterface(const TGUID& iid) noexcept {
    void* found = nullptr;
    ((found = found ? found : (iid == Interfaces::IID ? static_cast<Interfaces*>(this) : nullptr)),
     ...);
    if (!found && iid == IUnknown::IID) found = static_cast<IUnknown*>(FirstInterface());
    return found;
  }

 private:
  auto* FirstInterface() noexcept {
    return static_cast<std::tuple_element_t<0, std::tuple<Interfaces...>>*>(this);
  }
  std::atomic<std::int32_t> FRefCount{0};
};

// Base of objects aggregated into a controller: they share its identity and lifetime. Their
// QueryInterface, AddRef and Release go to the controller, whose reference is not counted.
template <class... Interfaces>
class TAggregatedObject : public Interfaces... {
 public:
  explicit TAggregatedObject(IUnknown& controller) noexcept : FController(&controller) {}
  TAggregatedObject(const TAggregatedObject&) = delete;
  TAggregatedObject& operator=(const TAggregatedObject&) = delete;
  virtual ~TAggregatedObject() = default;

  bool QueryInterface(const TGUID& iid, void** obj) noexcept override {
    return FController->QueryInterface(iid, obj);
  }
  std::int32_t AddRef() noexcept override { return FController->AddRef(); }
  std::int32_t Release() noexcept override { return FController->Release(); }

 private:
  IUnknown* FController;
};

}  // namespace orb
