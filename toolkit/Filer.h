// Writing objects into and reading them from the binary component stream: the filer base
// with the hook for extra named values, TWriter and TReader.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include <orbschedule/toolkit/BinaryObjectReader.h>
#include <orbschedule/toolkit/BinaryObjectWriter.h>
#include <orbschedule/toolkit/PublishedProperties.h>
#include <orbschedule/toolkit/StreamValues.h>

namespace orb {

class TCollection;
class TComponent;
class TComponentClasses;
class TPersistent;
class TReader;
class TWriter;

// A non-owning reference to a callable taking an Arg&, valid for the call it is passed to.
template <class Arg>
class TFilerProc {
 public:
  TFilerProc() = default;
  TFilerProc(std::nullptr_t) {}
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, TFilerProc> && std::is_invocable_v<F&, Arg&>)
      TFilerProc(F&& f)  // NOLINT: converts from any callable
      : FObject(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        FCall([](void* object, Arg& arg) {
          (*static_cast<std::remove_reference_t<F>*>(object))(arg);
        }) {}

  explicit operator bool() const { return FCall != nullptr; }
  void operator()(Arg& arg) const { FCall(FObject, arg); }

 private:
  void* FObject = nullptr;
  void (*FCall)(void*, Arg&) = nullptr;
};

using TReaderProc = TFilerProc<TReader>;
using TWriterProc = TFilerProc<TWriter>;

class TFiler {
 public:
  TFiler() = default;
  TFiler(const TFiler&) = delete;
  TFiler& operator=(const TFiler&) = delete;
  virtual ~TFiler() = default;

  // Declares one extra named value of the object whose DefineProperties runs. A writer
  // writes the name and calls `writer` (which writes exactly one value) when `hasData` is
  // true; a reader calls `reader` (which reads exactly one value) when the stream holds a
  // value of that name, and ignores `hasData`.
  virtual void DefineProperty(std::string_view name, TReaderProc reader, TWriterProc writer,
                              bool hasData) = 0;

  // The component whose stream is being written or read (nullptr outside a component).
  TComponent* Root() const { return FRoot; }

 protected:
  TComponent* FRoot = nullptr;
};

class TWriter final : public TFiler {
 public:
  // Appends the binary form to `buffer`.
  explicit TWriter(std::string& buffer);
  ~TWriter() override;

  void DefineProperty(std::string_view name, TReaderProc reader, TWriterProc writer,
                      bool hasData) override;

  // Values.
  void WriteInteger(std::int64_t value);  // the smallest integer tag that holds it
  void WriteBoolean(bool value);
  void WriteChar(char value);
  void WriteString(std::string_view value);  // vaString, or vaLString above 255 bytes
  void WriteWideString(std::u16string_view value);
  void WriteUnicodeString(std::u16string_view value);
  void WriteIdent(std::string_view value);  // nil/true/false become their own tags
  void WriteFloat(double value);            // vaExtended
  void WriteSingle(float value);
  void WriteCurrency(std::int64_t scaledBy10000);
  void WriteDate(double value);
  // The names of the set bits of `members`, ascending; a bit without a name raises EWriteError.
  void WriteSet(std::uint32_t members, TEnumNames names);
  void WriteBinary(std::string_view bytes);
  void WriteListBegin();
  void WriteListEnd();
  // Each item's published properties, then its DefineProperties values; nullptr writes an
  // empty collection.
  void WriteCollection(TCollection* collection);

  // Objects.
  // The published properties of `instance`, then its DefineProperties values (no terminator).
  void WriteProperties(TPersistent& instance);
  // Header, properties and, for the root, one nested object per component it owns.
  void WriteComponent(TComponent& component);
  // The signature and the root component.
  void WriteRootComponent(TComponent& root);

  TBinaryObjectWriter& Driver() { return FDriver; }

 private:
  void WritePublished(TPersistent& instance, const TPropInfo& prop);
  void WritePropName(std::string_view name);
  void WriteOneValue(std::string_view name, TWriterProc writer);
  std::string ComponentPath(const TComponent* component) const;

  TBinaryObjectWriter FDriver;
  std::string FPropPath;  // "Font." while a nested persistent is written
};

class TReader final : public TFiler {
 public:
  // Reads the binary form in `buffer`, which must outlive the reader.
  explicit TReader(std::string_view buffer);
  ~TReader() override;

  void DefineProperty(std::string_view name, TReaderProc reader, TWriterProc writer,
                      bool hasData) override;

  TValueType NextValue() const;  // the kind of the next value, not consumed
  bool EndOfList() const;        // the next byte closes a list
  void ReadListBegin();
  void ReadListEnd();

  // Values; a value of another kind raises EReadError naming the property and the offset.
  std::int32_t ReadInteger();  // 8-, 16- or 32-bit; a value outside 32 bits is refused
  std::int64_t ReadInt64();    // any integer tag
  bool ReadBoolean();
  char ReadChar();
  std::string ReadString();  // any string kind; wide strings come back as UTF-8
  std::string ReadIdent();   // also nil, True, False and Null
  double ReadFloat();        // extended, single, double-date, currency or integer
  // A set value: each name looked up in `names` (ASCII letters without regard to case); an
  // unknown name raises EReadError. Returns the bit mask.
  std::uint32_t ReadSet(TEnumNames names);
  std::vector<std::string> ReadSetNames();
  std::string ReadBinary();
  // Clears the collection and reads one new item (through its item class) per block.
  void ReadCollection(TCollection& collection);
  void SkipValue();

  // The properties of `instance` up to and including the end of its property list.
  void ReadProperties(TPersistent& instance);
  // The signature, then the root's header, properties and nested objects. Nested objects
  // are found among the root's components by name or created from `classes` with the root
  // as owner. References to components are resolved at the end; Loaded runs for each
  // component read.
  void ReadRootComponent(TComponent& root, const TComponentClasses* classes = nullptr);

  // The name of the property being read (empty between properties).
  std::string_view PropName() const { return FPropName; }
  std::size_t Position() const { return FDriver.Position(); }
  TBinaryObjectReader& Driver() { return FDriver; }

 private:
  struct TFixup {
    TPersistent* Instance;
    const TPropInfo* Prop;
    std::string Path;
    std::size_t Offset;
  };
  [[noreturn]] void Fail(std::string_view what) const;
  [[noreturn]] void FailAt(std::string_view what, std::size_t offset) const;
  void ReadProperty(TPersistent& instance, std::string_view name, bool nested);
  void ReadPublished(TPersistent& instance, const TPropInfo& prop);
  void ReadDefined(TPersistent& instance, bool nested);
  void ChainNextDefined();
  void ReadOneValue(TReaderProc reader);
  void ReadChild(TComponent& root, const TComponentClasses* classes, int depth);
  void ResolveFixups(TComponent& root);
  std::int64_t ReadIntegerValue(std::string_view expected);
  std::string_view ReadStringBytes(std::string_view expected, std::string& wide);
  void EnterNesting();

  TBinaryObjectReader FDriver;
  std::string FPropName;
  std::size_t FPropOffset = 0;  // where the name of FPropName starts
  bool FPending = false;        // FPropName still waits for a DefineProperty of that name
  bool FHandled = false;        // some DefineProperty consumed a value in this pass
  bool FChain = false;          // a matched value may hand over to the next stream name
  TPersistent* FInstance = nullptr;
  int FDepth = 0;
  std::vector<TFixup> FFixups;
  std::vector<TComponent*> FLoaded;
  std::unordered_set<const TCollection*> FCollectionsRead;
};

// The whole binary stream ("TPF0" and the root) of a component.
std::string ComponentToBinary(TComponent& root);
// Reads a whole binary stream into `root` (see TReader::ReadRootComponent).
void BinaryToComponent(std::string_view binary, TComponent& root,
                       const TComponentClasses* classes = nullptr);

}  // namespace orb
