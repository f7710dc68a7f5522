// The base of every object that can be written to and read from a component stream.
#pragma once

#include <string>
#include <string_view>

namespace orb {

class TFiler;
class TPublishedProperties;

class TPersistent {
 public:
  TPersistent() = default;
  TPersistent(const TPersistent&) = delete;
  TPersistent& operator=(const TPersistent&) = delete;
  virtual ~TPersistent() = default;

  virtual std::string_view ClassName() const { return "TPersistent"; }

  // Copies `source` into this object. The default hands over to source->AssignTo(*this);
  // a pair that does not know each other raises EConvertError
  // "Cannot assign a <source class> to a <this class>" ("nil" for a null source).
  virtual void Assign(const TPersistent* source);

  // The published properties of the object's class, ancestor classes first.
  virtual const TPublishedProperties& Properties() const;
  static const TPublishedProperties& ClassProperties();

  // The hook that declares extra named values, each with a reader, a writer and a flag
  // telling whether there is something to write (TFiler::DefineProperty).
  virtual void DefineProperties(TFiler& filer);

  // The object this one belongs to, if any (a collection's owner, an item's collection).
  virtual TPersistent* GetOwner() const { return nullptr; }

 protected:
  virtual void AssignTo(TPersistent& dest) const;
};

// The error of a failed Assign: "Cannot assign a <source> to a <dest>".
[[noreturn]] void RaiseAssignError(const TPersistent* source, const TPersistent& dest);

}  // namespace orb
