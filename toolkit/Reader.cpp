/*
 * Reads a binary component stream into live objects. ReadRootComponent drives a full load: the
 * root's header and properties, its child objects recursively, then the references between
 * components, and last the Loaded calls. A property name normally goes through ReadProperty, which
 * finds a published property, steps into a nested object for a dotted name, or offers the name to
 * the instance's DefineProperties. References wait in FFixups because their target may come later
 * in the stream. FPropName, FPropOffset and FPending carry the property in hand between these
 * methods and into error messages.
 */
#include <limits>
#include <optional>

#include "toolkit/Collection.h"
#include "toolkit/Component.h"
#include "toolkit/Filer.h"
#include "toolkit/Persistent.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

const char* ValueName(TValueType type) {
  // Indexed by the numeric value of TValueType, so the order must match that enumeration; an entry
  // added or moved here alone would shift the names in the messages.
  static constexpr const char* names[] = {"end of list",
                                          "list",
                                          "8-bit integer",
                                          "16-bit integer",
                                          "32-bit integer",
                                          "extended",
                                          "string",
                                          "identifier",
                                          "False",
                                          "True",
                                          "binary value",
                                          "set",
                                          "long string",
                                          "nil",
                                          "collection",
                                          "single",
                                          "currency",
                                          "date",
                                          "wide string",
                                          "64-bit integer",
                                          "UTF-8 string",
                                          "Unicode string",
                                          "unsigned 64-bit integer"};
  const auto i = static_cast<std::size_t>(type);
  // The type comes from a byte of the stream, so a value past the table is possible and must not
  // index it.
  return i < std::size(names) ? names[i] : "unknown value";
}

// Leaves out vaQWord, which has its own payload reader. ReadInt64 handles it separately, while
// ReadInteger and ReadFloat reject it.
bool IsIntegerType(TValueType t) {
  return t == TValueType::vaInt8 || t == TValueType::vaInt16 || t == TValueType::vaInt32 ||
         t == TValueType::vaInt64;
}

// The text form writes each byte above 127 of a string as its code (UTF-8 "é" as #195#169),
// and such codes read back as a wide string. When every unit is a byte and the bytes are
// UTF-8 with at least one sequence of several bytes, they are the string's own bytes, so a
// UTF-8 string comes back as it was written.
std::optional<std::string> RenderedBytes(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(units.size());
  bool multiByte = false;
  for (const char16_t unit : units) {
    // A unit above 255 cannot be a single byte's code, so this is real UTF-16 text.
    if (unit > 0xFF) return std::nullopt;
    multiByte = multiByte || unit >= 0x80;
    bytes += static_cast<char>(unit);
  }
  // Units 00C3 00A9 give the bytes C3 A9, valid UTF-8, and are returned as they are. A lone 00E9
  // gives the byte E9, which is not valid UTF-8, so the caller converts it as a character. Pure
  // ASCII is also turned down, as the ordinary conversion yields the same bytes.
  if (!multiByte || !IsValidUtf8(bytes)) return std::nullopt;
  return bytes;
}

// Picks the shortest form by range and puts six bits in each trailing byte: 20AC becomes E2 82 AC,
// and 1F600 becomes F0 9F 98 80. Surrogate values are not filtered out; they take the three-byte
// branch.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// UTF-16 to UTF-8; a lone surrogate keeps its value (as a three-byte sequence).
std::string Utf16ToUtf8(std::u16string_view units) {
  if (const std::optional<std::string> bytes = RenderedBytes(units)) return *bytes;
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::uint32_t cp = units[i];
    // Only a high surrogate directly followed by a low one is joined; the bounds test keeps a high
    // surrogate at the very end from reading past the units.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      // Each half gives ten bits: D83D DE00 is 10000 + F400 + 200 = 1F600 in hex. The extra
      // increment steps over the second half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace

TReader::TReader(std::string_view buffer) : FDriver(buffer) {}

TReader::~TReader() = default;

void TReader::Fail(std::string_view what) const {
  FailAt(what, FDriver.Position());
}

// Prefixes the message with the current property, if there is one. This relies on FDriver.Fail not
// returning, as do the callers that end a switch in Fail without a return value.
void TReader::FailAt(std::string_view what, std::size_t offset) const {
  if (FPropName.empty()) FDriver.Fail(what, offset);
  FDriver.Fail("Property " + ReadableText(FPropName) + ": " + std::string(what), offset);
}

TValueType TReader::NextValue() const {
  return FDriver.NextValue();
}
bool TReader::EndOfList() const {
  return FDriver.EndOfList();
}

void TReader::ReadListBegin() {
  if (NextValue() != TValueType::vaList)
    Fail(std::string("List expected but ") + ValueName(NextValue()) + " found");
  FDriver.ReadValue();
}

void TReader::ReadListEnd() {
  FDriver.ReadEndOfList();
}

// The inner ReadValue takes the type byte and tells the payload reader how wide the number is. The
// type is checked before anything is consumed, so a mismatch is reported at the value itself.
std::int64_t TReader::ReadIntegerValue(std::string_view expected) {
  const TValueType type = NextValue();
  if (!IsIntegerType(type))
    Fail(std::string(expected) + " expected but " + ValueName(type) + " found");
  return FDriver.ReadIntegerPayload(FDriver.ReadValue());
}

std::int32_t TReader::ReadInteger() {
  // Taken before the read, because the range check comes after the value has been consumed and the
  // message should point at its start.
  const std::size_t at = Position();
  const std::int64_t v = ReadIntegerValue("Integer");
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    FailAt("Integer " + IntToStr(v) + " does not fit in 32 bits", at);
  return static_cast<std::int32_t>(v);
}

std::int64_t TReader::ReadInt64() {
  if (NextValue() == TValueType::vaQWord) {
    const std::size_t at = Position();
    FDriver.ReadValue();
    const std::uint64_t v = FDriver.ReadQWordPayload();
    // The unsigned type can hold twice the signed range; a value above 9223372036854775807 would
    // turn negative in the cast, so it is refused.
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      FailAt("Integer " + std::to_string(v) + " does not fit in 64 signed bits", at);
    return static_cast<std::int64_t>(v);
  }
  return ReadIntegerValue("Integer");
}

bool TReader::ReadBoolean() {
  const TValueType type = NextValue();
  if (type != TValueType::vaTrue && type != TValueType::vaFalse)
    Fail(std::string("Boolean expected but ") + ValueName(type) + " found");
  FDriver.ReadValue();
  return type == TValueType::vaTrue;
}

// Returns a view. For the wide types it points into `wide`, so the caller must keep that string
// alive as long as it uses the result; for the narrow types `wide` is left untouched.
std::string_view TReader::ReadStringBytes(std::string_view expected, std::string& wide) {
  const TValueType type = NextValue();
  switch (type) {
    case TValueType::vaString:
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
      return FDriver.ReadStringPayload(FDriver.ReadValue());
    case TValueType::vaWString:
    case TValueType::vaUString:
      FDriver.ReadValue();
      wide = Utf16ToUtf8(FDriver.ReadWideStringPayload());
      return wide;
    default:
      Fail(std::string(expected) + " expected but " + ValueName(type) + " found");
  }
}

std::string TReader::ReadString() {
  std::string wide;
  return std::string(ReadStringBytes("String", wide));
}

char TReader::ReadChar() {
  const std::size_t at = Position();
  std::string wide;
  const std::string_view s = ReadStringBytes("Character", wide);
  // The length is counted in bytes of UTF-8, so an accented letter such as "é", two bytes long, is
  // refused just like an empty string.
  if (s.size() != 1) FailAt("Character expected but a string of another length found", at);
  return s[0];
}

// nil, True and False have value types of their own without any text, so their spelling is
// supplied here. An enumeration with a member called True can therefore still be matched by name.
std::string TReader::ReadIdent() {
  const TValueType type = NextValue();
  switch (type) {
    case TValueType::vaIdent:
      return std::string(FDriver.ReadStringPayload(FDriver.ReadValue()));
    case TValueType::vaNil:
      FDriver.ReadValue();
      return "nil";
    case TValueType::vaTrue:
      FDriver.ReadValue();
      return "True";
    case TValueType::vaFalse:
      FDriver.ReadValue();
      return "False";
    default:
      Fail(std::string("Identifier expected but ") + ValueName(type) + " found");
  }
}

double TReader::ReadFloat() {
  const TValueType type = NextValue();
  // Whole numbers may be stored as integers, so they are accepted wherever a float is expected.
  if (IsIntegerType(type)) return static_cast<double>(ReadIntegerValue("Number"));
  switch (type) {
    case TValueType::vaExtended:
      FDriver.ReadValue();
      return ExtendedToDouble(FDriver.ReadExtendedPayload());
    case TValueType::vaSingle:
      FDriver.ReadValue();
      return FDriver.ReadSinglePayload();
    case TValueType::vaDate:
      FDriver.ReadValue();
      return FDriver.ReadDatePayload();
    case TValueType::vaCurrency:
      FDriver.ReadValue();
      // The payload is an integer count of ten-thousandths: 12500 stands for 1.25.
      return static_cast<double>(FDriver.ReadCurrencyPayload()) / 10000.0;
    default:
      Fail(std::string("Number expected but ") + ValueName(type) + " found");
  }
}

// Turns member names into bits by their position in `names`: with names A, B, C, the members A and
// C give 1 | 4 = 5. A repeated member sets the same bit again, and an empty set gives 0.
std::uint32_t TReader::ReadSet(TEnumNames names) {
  if (NextValue() != TValueType::vaSet)
    Fail(std::string("Set expected but ") + ValueName(NextValue()) + " found");
  FDriver.ReadValue();
  std::uint32_t mask = 0;
  for (;;) {
    const std::size_t at = Position();
    const std::string_view member = FDriver.ReadSetMember();
    // An empty name marks the end of the set, so it is tested before the lookup.
    if (member.empty()) return mask;
    std::size_t i = 0;
    while (i < names.size() && i < 32 && !SameText(names[i], member)) ++i;
    // Positions from 32 on have no bit in the mask, so a name found only there counts as unknown;
    // shifting by 32 would be undefined.
    if (i == names.size() || i == 32) FailAt("Unknown set member " + ReadableText(member), at);
    mask |= std::uint32_t{1} << i;
  }
}

std::vector<std::string> TReader::ReadSetNames() {
  if (NextValue() != TValueType::vaSet)
    Fail(std::string("Set expected but ") + ValueName(NextValue()) + " found");
  FDriver.ReadValue();
  std::vector<std::string> names;
  for (std::string_view m = FDriver.ReadSetMember(); !m.empty(); m = FDriver.ReadSetMember())
    names.emplace_back(m);
  return names;
}

std::string TReader::ReadBinary() {
  if (NextValue() != TValueType::vaBinary)
    Fail(std::string("Binary value expected but ") + ValueName(NextValue()) + " found");
  FDriver.ReadValue();
  return std::string(FDriver.ReadBinaryPayload());
}

void TReader::SkipValue() {
  FDriver.SkipValue();
}

// Counts one more level of nested object or collection and fails at the limit, so that a deeply
// nested stream cannot exhaust the call stack. The caller lowers FDepth again when its level is
// done.
void TReader::EnterNesting() {
  if (FDepth >= MaxStreamNesting)
    Fail(Format("Objects and values nested more than %d levels deep", MaxStreamNesting));
  ++FDepth;
}

void TReader::ReadCollection(TCollection& collection) {
  if (NextValue() != TValueType::vaCollection)
    Fail(std::string("Collection expected but ") + ValueName(NextValue()) + " found");
  // Items made by a root component's read stay alive until that read ends (references to
  // them are resolved then), so a collection is read at most once in it. Outside such a read
  // nothing is resolved later, and a reader may read collection after collection into the
  // same place without keeping any of them.
  if (FRoot && !FCollectionsRead.insert(&collection).second) Fail("The collection appears twice");
  FDriver.ReadValue();
  EnterNesting();
  // Reading the items overwrites and finally clears FPropName. The saved name is put back at the
  // end so that later errors about this value still name the collection's property.
  const std::string propName = FPropName;
  // Paired with EndUpdate on both the normal and the throwing path, so a failed read does not
  // leave the collection in its update state.
  collection.BeginUpdate();
  try {
    // The stream replaces the contents: existing items go first instead of being merged with those
    // read.
    collection.Clear();
    while (!EndOfList()) {
      const std::size_t at = Position();
      // An item is a list marker followed by its properties. ReadProperties consumes the end
      // marker of that list, so the loop next sees either another item or the end of the
      // collection.
      if (FDriver.ReadValue() != TValueType::vaList) FailAt("Collection item expected", at);
      TCollectionItem* item = collection.Add();
      ReadProperties(*item);
    }
    FDriver.ReadEndOfList();
  } catch (...) {
    collection.EndUpdate();
    throw;
  }
  collection.EndUpdate();
  FPropName = propName;
  --FDepth;
}

void TReader::ReadProperties(TPersistent& instance) {
  while (!EndOfList()) {
    // Remembered before the name is read, so that an unknown property is reported where its name
    // starts, not at its value.
    FPropOffset = Position();
    const std::string_view name = FDriver.ReadStr();
    ReadProperty(instance, name, false);
  }
  FDriver.ReadEndOfList();
  // Without this, an error in a child object or header read next would be blamed on the last
  // property.
  FPropName.clear();
}

// For "Font.Size" the head "Font" must be a published Persistent property with an object behind
// it; "Size" is then looked up in that object by recursion, which also serves longer paths. If the
// head does not lead to an object, the whole dotted name is offered to this instance's
// DefineProperties. `nested` tells that the name has already lost its head.
void TReader::ReadProperty(TPersistent& instance, std::string_view name, bool nested) {
  FPropName.assign(name);
  const std::size_t dot = name.find('.');
  if (dot != std::string_view::npos) {
    const TPropInfo* head = instance.Properties().Find(name.substr(0, dot));
    if (head && head->Kind == TPropKind::Persistent) {
      if (TPersistent* sub = head->GetObject(instance)) {
        EnterNesting();
        ReadProperty(*sub, name.substr(dot + 1), true);
        --FDepth;
        return;
      }
    }
  } else if (const TPropInfo* prop = instance.Properties().Find(name)) {
    ReadPublished(instance, *prop);
    return;
  }
  // FPropName may be the tail of a dotted name; messages use the whole name.
  FPropName.assign(name);
  ReadDefined(instance, nested);
}

void TReader::ReadPublished(TPersistent& instance, const TPropInfo& prop) {
  switch (prop.Kind) {
    case TPropKind::Integer:
      return prop.SetOrdinal(instance, ReadInteger());
    case TPropKind::Int64:
      return prop.SetOrdinal(instance, ReadInt64());
    case TPropKind::Boolean:
      return prop.SetOrdinal(instance, ReadBoolean() ? 1 : 0);
    case TPropKind::Enumeration: {
      const std::size_t at = Position();
      const std::string ident = ReadIdent();
      // The ordinal passed on is the index of the matching name, so the order of Names must match
      // the enumeration's values.
      for (std::size_t i = 0; i < prop.Names.size(); ++i)
        if (SameText(prop.Names[i], ident))
          return prop.SetOrdinal(instance, static_cast<std::int64_t>(i));
      FailAt("Invalid enumeration value " + ReadableText(ident), at);
    }
    case TPropKind::Set:
      return prop.SetOrdinal(instance, ReadSet(prop.Names));
    case TPropKind::String:
      return prop.SetString(instance, ReadString());
    case TPropKind::Method:
      return prop.SetString(instance, ReadIdent());
    case TPropKind::Float:
      return prop.SetFloat(instance, ReadFloat());
    case TPropKind::Collection: {
      // Gives nullptr both for an absent object and for one that is not a collection.
      auto* collection = dynamic_cast<TCollection*>(prop.GetObject(instance));
      if (collection) return ReadCollection(*collection);
      // Nothing to read into: only an empty collection loses nothing.
      const std::size_t at = Position();
      if (NextValue() == TValueType::vaCollection) {
        FDriver.ReadValue();
        if (EndOfList()) return FDriver.ReadEndOfList();
      }
      FailAt("Items for a collection that does not exist", at);
    }
    case TPropKind::Persistent:
      // An object property has no value of its own; its parts arrive as separate dotted names.
      Fail("A value for an object property");
    case TPropKind::Component: {
      const std::size_t at = Position();
      // Only the path is kept for now, with the offset for a later message. The instance must stay
      // alive until ResolveFixups runs, since its address is stored.
      FFixups.push_back({&instance, &prop, ReadIdent(), at});
      return;
    }
  }
}

// Runs DefineProperties until no name is pending. A pass can handle several chained values; if the
// stream holds B before A but the class declares A first, pass one reads B and takes up A, and
// pass two reads A. A pass that handles nothing while a name is still pending means the name is
// not declared, which ends the loop with an error.
void TReader::ReadDefined(TPersistent& instance, bool nested) {
  // A value reader may itself read a collection and so re-enter this method for the items; the
  // outer instance and chain flag are restored for the pass still under way.
  TPersistent* const outer = FInstance;
  const bool outerChain = FChain;
  FInstance = &instance;
  // A nested object sees only the tail of its dotted name, while the next name in the stream
  // starts from the outer object, so it must not be taken up here.
  FChain = !nested;
  FPending = true;
  do {
    FHandled = false;
    instance.DefineProperties(*this);
  } while (FPending && FHandled);
  FInstance = outer;
  FChain = outerChain;
  if (FPending) {
    FPending = false;
    FailAt("Unknown property of " + std::string(instance.ClassName()), FPropOffset);
  }
}

void TReader::DefineProperty(std::string_view name, TReaderProc reader, TWriterProc, bool) {
  if (!FPending || !SameText(name, FPropName)) return;
  // Cleared before the reader runs, because the reader may re-enter ReadDefined through a
  // collection. It also keeps a second declaration of the same name in this pass from reading
  // another value.
  FPending = false;
  if (!reader) FailAt("Property cannot be read", FPropOffset);
  ReadOneValue(reader);
  // Set after the reader, since a nested ReadDefined changes this flag for its own passes.
  FHandled = true;
  if (FChain) ChainNextDefined();
}

// Streams hold the declared values in declaration order, so the name after a value is
// usually the next declaration of the same pass: it is taken up at once.
void TReader::ChainNextDefined() {
  if (EndOfList() || FDriver.Remaining() == 0) return;
  const std::size_t at = Position();
  const std::string_view next = FDriver.ReadStr();
  // Dotted and published names are not for DefineProperties. The position goes back to before the
  // name, and the loop in ReadProperties reads it again in the usual way.
  if (next.find('.') != std::string_view::npos || FInstance->Properties().Find(next)) {
    FDriver.SetPosition(at);
    return;
  }
  FPropOffset = at;
  FPropName.assign(next);
  FPending = true;
}

// A value reader must read exactly one value, or the rest of the stream would be misread.
void TReader::ReadOneValue(TReaderProc reader) {
  const std::size_t start = Position();
  // A second reader over the same data finds where the value ends without moving FDriver.
  TBinaryObjectReader probe(FDriver.Data());
  probe.SetPosition(start);
  probe.SkipValue();
  reader(*this);
  if (Position() != probe.Position()) FailAt("The value was not read as one whole value", start);
}

void TReader::ReadChild(TComponent& root, const TComponentClasses* classes, int depth) {
  if (depth > MaxStreamNesting)
    Fail(Format("Objects nested more than %d levels deep", MaxStreamNesting));
  const std::size_t at = Position();
  const TObjectHeader h = FDriver.ReadObjectHeader();
  if (!h.Name.empty() && !IsValidIdent(h.Name))
    FailAt("\"" + ReadableText(h.Name) + "\" is not a valid component name", at);
  // A component the root already owns under this name is filled in instead of being made anew,
  // provided its class agrees.
  TComponent* child = root.FindComponent(h.Name);
  if (child && !SameText(child->ClassName(), h.ClassName))
    FailAt("Component " + std::string(h.Name) + " is a " + std::string(child->ClassName()) +
               ", not a " + ReadableText(h.ClassName),
           at);
  if (!child) {
    const TComponentClasses::TFactory factory = classes ? classes->Find(h.ClassName) : nullptr;
    if (!factory) FailAt("Class " + ReadableText(h.ClassName) + " not found", at);
    child = factory(&root);
    if (!child) FailAt("Class " + ReadableText(h.ClassName) + " made no component", at);
    // The root owns the children at every depth, however the objects are nested in the stream. A
    // factory that has already set this owner must not lead to a second insertion.
    if (child->Owner() != &root) root.InsertComponent(child);
    child->SetName(h.Name);
  }
  child->BeginLoading();
  // Goes with BeginLoading: ReadRootComponent calls EndLoading once for each entry of this list,
  // also after a failure.
  FLoaded.push_back(child);
  ReadProperties(*child);
  while (!EndOfList()) ReadChild(root, classes, depth + 1);
  FDriver.ReadEndOfList();
}

// Follows each stored path one part at a time. The first part names the root itself or a component
// it owns, and each later part is looked up in the component found before: "Panel1.Edit1" finds
// Panel1 in the root, then Edit1 in Panel1. A part that is not found ends the walk and fails with
// the offset of the reference.
void TReader::ResolveFixups(TComponent& root) {
  for (const TFixup& f : FFixups) {
    std::string_view rest = f.Path;
    TComponent* c = nullptr;
    for (bool first = true; c || first; first = false) {
      const std::size_t dot = rest.find('.');
      const std::string_view part = rest.substr(0, dot);
      // The test for an empty part keeps an empty path from matching a root that has no name.
      if (first)
        c = SameText(part, root.Name()) && !part.empty() ? &root : root.FindComponent(part);
      else
        c = c->FindComponent(part);
      if (dot == std::string_view::npos) break;
      rest.remove_prefix(dot + 1);
    }
    if (!c)
      FDriver.Fail(
          "Property " + std::string(f.Prop->Name) + ": no component named " + ReadableText(f.Path),
          f.Offset);
    f.Prop->SetComponent(*f.Instance, c);
  }
  FFixups.clear();
}

void TReader::ReadRootComponent(TComponent& root, const TComponentClasses* classes) {
  TComponent* const previousRoot = FRoot;
  FRoot = &root;
  root.BeginLoading();
  // The root comes first in the list, so it is also the first to get EndLoading and Loaded.
  FLoaded.assign(1, &root);
  try {
    FDriver.ReadSignature();
    const std::size_t at = Position();
    const TObjectHeader h = FDriver.ReadObjectHeader();
    if (!SameText(h.ClassName, root.ClassName()))
      FailAt("The stream holds a " + ReadableText(h.ClassName) + ", not a " +
                 std::string(root.ClassName()),
             at);
    if (!h.Name.empty() && !IsValidIdent(h.Name))
      FailAt("\"" + ReadableText(h.Name) + "\" is not a valid component name", at);
    // Checked before SetName, so that a clash with a sibling under the same owner is reported at
    // the stream's header.
    const TComponent* same = root.Owner() ? root.Owner()->FindComponent(h.Name) : nullptr;
    if (same && same != &root)
      FailAt("A component named " + std::string(h.Name) + " already exists beside the root", at);
    if (!h.Name.empty()) root.SetName(h.Name);
    ReadProperties(root);
    while (!EndOfList()) ReadChild(root, classes, 1);
    FDriver.ReadEndOfList();
    // Runs once all components exist and while they are still loading, so setters see references
    // arrive as part of the load.
    ResolveFixups(root);
  } catch (...) {
    // Ends the loading state without calling Loaded and resets the reader's state. Properties
    // already set and components already made are not undone. FDepth is zeroed because the
    // exception skipped the decrements on its way here.
    for (TComponent* c : FLoaded) c->EndLoading();
    FLoaded.clear();
    FFixups.clear();
    FCollectionsRead.clear();
    FRoot = previousRoot;
    FPropName.clear();
    FPending = false;
    FInstance = nullptr;
    FDepth = 0;
    throw;
  }
  // Two passes: when the first Loaded runs, EndLoading has already been called for all the
  // components, so a handler does not meet another one still waiting for it.
  for (TComponent* c : FLoaded) c->EndLoading();
  for (TComponent* c : FLoaded) c->Loaded();
  FLoaded.clear();
  FCollectionsRead.clear();
  FRoot = previousRoot;
}

// The reader and its pending state last only for this call; an error passes through to the caller,
// with the root possibly partly filled.
void BinaryToComponent(std::string_view binary, TComponent& root,
                       const TComponentClasses* classes) {
  TReader reader(binary);
  reader.ReadRootComponent(root, classes);
}

}  // namespace orb
