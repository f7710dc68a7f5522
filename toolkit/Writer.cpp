/*
 * Turns a component and what it owns into the binary component stream, appended to a string
 * through FDriver. WriteRootComponent puts the signature first; WriteComponent then writes an
 * object's header, its properties and its child list. Properties come from the published table
 * through WritePublished, followed by those an instance adds in DefineProperties. Two pieces of
 * state steer the output: FPropPath holds the dotted prefix of nested objects, and FRoot decides
 * which children are written and how references are named.
 */
#include "toolkit/Collection.h"
#include "toolkit/Component.h"
#include "toolkit/Filer.h"
#include "toolkit/Persistent.h"
#include "toolkit/SysUtils.h"

namespace orb {

TWriter::TWriter(std::string& buffer) : FDriver(buffer) {}

TWriter::~TWriter() = default;

void TWriter::DefineProperty(std::string_view name, TReaderProc, TWriterProc writer, bool hasData) {
  if (!hasData || !writer) return;
  WritePropName(name);
  WriteOneValue(name, writer);
}

// A value writer must write exactly one value, or the stream would not read back.
void TWriter::WriteOneValue(std::string_view name, TWriterProc writer) {
  // The new bytes are read back from here: SkipValue must consume all of them. They are already in
  // the buffer by then, so after an EWriteError the output is incomplete.
  const std::size_t start = FDriver.Size();
  writer(*this);
  const std::string_view written = std::string_view(FDriver.Buffer()).substr(start);
  TBinaryObjectReader check(written);
  // A first byte of 0 is the vaNull tag, which does not count as a value here; neither does
  // writing nothing.
  bool single = !written.empty() && written[0] != 0;
  if (single) {
    check.SkipValue();
    single = check.Remaining() == 0;
  }
  if (!single)
    throw EWriteError("Property " + FPropPath + std::string(name) +
                      " did not write exactly one value");
}

void TWriter::WritePropName(std::string_view name) {
  // Within a nested object the prefix already ends in a dot: "Font." and "Size" give "Font.Size",
  // after which the path is cut back to "Font.".
  if (FPropPath.empty()) return FDriver.WritePropName(name);
  const std::size_t prefix = FPropPath.size();
  FPropPath += name;
  FDriver.WritePropName(FPropPath);
  FPropPath.resize(prefix);
}

void TWriter::WriteInteger(std::int64_t value) {
  FDriver.WriteInteger(value);
}
void TWriter::WriteBoolean(bool value) {
  FDriver.WriteBoolean(value);
}
void TWriter::WriteChar(char value) {
  FDriver.WriteString(std::string_view(&value, 1));
}
void TWriter::WriteString(std::string_view value) {
  FDriver.WriteString(value);
}
void TWriter::WriteWideString(std::u16string_view value) {
  FDriver.WriteWideString(value, TValueType::vaWString);
}
void TWriter::WriteUnicodeString(std::u16string_view value) {
  FDriver.WriteWideString(value, TValueType::vaUString);
}
void TWriter::WriteIdent(std::string_view value) {
  FDriver.WriteIdent(value);
}
void TWriter::WriteFloat(double value) {
  // A double is widened to the extended form, whereas WriteSingle passes its float on as it is.
  FDriver.WriteExtended(ExtendedFromDouble(value));
}
void TWriter::WriteSingle(float value) {
  FDriver.WriteSingle(value);
}
void TWriter::WriteCurrency(std::int64_t scaledBy10000) {
  // The caller has scaled the amount already: 12.34 arrives as 123400.
  FDriver.WriteCurrency(scaledBy10000);
}
void TWriter::WriteDate(double value) {
  FDriver.WriteDate(value);
}
void TWriter::WriteBinary(std::string_view bytes) {
  FDriver.WriteBinary(bytes);
}
void TWriter::WriteListBegin() {
  FDriver.BeginList();
}
void TWriter::WriteListEnd() {
  FDriver.WriteEndOfList();
}

void TWriter::WriteSet(std::uint32_t members, TEnumNames names) {
  FDriver.BeginSet();
  for (std::size_t bit = 0; bit < 32; ++bit) {
    // Bit n stands for names[n], so members 5 writes the first and third names. A set bit past the
    // end of the names raises an error instead of being dropped.
    if (!(members & (std::uint32_t{1} << bit))) continue;
    if (bit >= names.size())
      throw EWriteError(Format("Set member %d has no name", static_cast<int>(bit)));
    FDriver.WriteSetMember(names[bit]);
  }
  FDriver.EndSet();
}

void TWriter::WriteCollection(TCollection* collection) {
  // A null collection is written as an empty one, so the property name before it still gets its
  // value.
  FDriver.BeginCollection();
  if (collection) {
    // Item properties start a list of their own, without the owner's dotted prefix.
    std::string path;
    path.swap(FPropPath);
    for (int i = 0; i < collection->Count(); ++i) {
      FDriver.BeginCollectionItem();
      WriteProperties(*collection->Items(i));
      FDriver.WriteEndOfList();
    }
    path.swap(FPropPath);
  }
  FDriver.WriteEndOfList();
}

void TWriter::WriteProperties(TPersistent& instance) {
  // Both sources write into the same property list; the caller writes the end of that list.
  instance.Properties().ForEach([&](const TPropInfo& p) { WritePublished(instance, p); });
  instance.DefineProperties(*this);
}

void TWriter::WritePublished(TPersistent& instance, const TPropInfo& prop) {
  switch (prop.Kind) {
    case TPropKind::Integer:
    case TPropKind::Int64:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set: {
      const std::int64_t v = prop.GetOrdinal(instance);
      // A property without a Default is always written, even when its value is 0.
      if (prop.Default && *prop.Default == v) return;
      WritePropName(prop.Name);
      if (prop.Kind == TPropKind::Boolean) return WriteBoolean(v != 0);
      if (prop.Kind == TPropKind::Set) return WriteSet(static_cast<std::uint32_t>(v), prop.Names);
      if (prop.Kind != TPropKind::Enumeration) return WriteInteger(v);
      // The value is an index into Names, so a negative one or one past the end cannot be written.
      if (v < 0 || static_cast<std::uint64_t>(v) >= prop.Names.size())
        throw EWriteError(Format("Property %s: value %lld has no name",
                                 std::string(prop.Name).c_str(), static_cast<long long>(v)));
      return WriteIdent(prop.Names[static_cast<std::size_t>(v)]);
    }
    case TPropKind::String:
    case TPropKind::Method: {
      const std::string s = prop.GetString(instance);
      // Empty strings and method names are left out, as are floats equal to zero below; Default is
      // not consulted for them.
      if (s.empty()) return;
      WritePropName(prop.Name);
      return prop.Kind == TPropKind::String ? WriteString(s) : WriteIdent(s);
    }
    case TPropKind::Float: {
      const double v = prop.GetFloat(instance);
      if (v == 0.0) return;
      WritePropName(prop.Name);
      return WriteFloat(v);
    }
    case TPropKind::Collection:
      WritePropName(prop.Name);
      // An object that is no TCollection becomes null in the cast and is written as an empty
      // collection.
      return WriteCollection(dynamic_cast<TCollection*>(prop.GetObject(instance)));
    case TPropKind::Persistent: {
      TPersistent* nested = prop.GetObject(instance);
      if (!nested) return;
      const std::size_t prefix = FPropPath.size();
      // A nested object gets no header of its own: its properties join the owner's list under
      // dotted names, and deeper nesting lengthens the prefix.
      FPropPath += prop.Name;
      FPropPath += '.';
      WriteProperties(*nested);
      FPropPath.resize(prefix);
      return;
    }
    case TPropKind::Component: {
      const TComponent* c = prop.GetComponent(instance);
      if (!c) return;
      WritePropName(prop.Name);
      return WriteIdent(ComponentPath(c));
    }
  }
}

// The name by which the reader finds the component again: its name within the root, or
// "Owner.Name" for a component of another owner.
std::string TWriter::ComponentPath(const TComponent* component) const {
  if (component->Name().empty())
    throw EWriteError("A reference to an unnamed " + std::string(component->ClassName()) +
                      " cannot be written");
  const TComponent* owner = component->Owner();
  // The root, its direct children and components without an owner go by their plain name.
  if (component == FRoot || !owner || owner == FRoot) return component->Name();
  if (owner->Name().empty())
    throw EWriteError("The owner of " + component->Name() + " has no name");
  return owner->Name() + "." + component->Name();
}

void TWriter::WriteComponent(TComponent& component) {
  // A call without a root makes this component the root for its duration.
  const bool isRoot = FRoot == nullptr || FRoot == &component;
  TComponent* const previousRoot = FRoot;
  if (!FRoot) FRoot = &component;
  FDriver.BeginObject(component.ClassName(), component.Name());
  WriteProperties(component);
  // Ends the property list; the second end mark below closes the child list and is written even
  // when there are no children.
  FDriver.WriteEndOfList();
  // Only the root writes the components it owns. In the recursive calls FRoot is another object,
  // so what a child owns is not written.
  if (isRoot)
    for (int i = 0; i < component.ComponentCount(); ++i) WriteComponent(*component.Components(i));
  FDriver.WriteEndOfList();
  FRoot = previousRoot;
}

void TWriter::WriteRootComponent(TComponent& root) {
  FDriver.WriteSignature();
  TComponent* const previousRoot = FRoot;
  // Set before the call so that WriteComponent takes this component for the root and writes its
  // children.
  FRoot = &root;
  WriteComponent(root);
  FRoot = previousRoot;
}

std::string ComponentToBinary(TComponent& root) {
  std::string out;
  TWriter writer(out);
  writer.WriteRootComponent(root);
  return out;
}

}  // namespace orb
