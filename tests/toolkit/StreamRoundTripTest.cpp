// What the writer and the converters produce, read back: the text form of a binary stream
// turns back into the same bytes, and hand-written texts settle on one text form.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Collection.h"
#include "toolkit/Component.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/PublishedProperties.h"

namespace orb {

namespace {

// The position of a name is its bit in a set value: 0x11 has bits 0 and 4, so it stands for
// swdMonday and swdFriday. Reordering the names changes what the set values below mean.
constexpr std::string_view Days[] = {"swdMonday", "swdTuesday",  "swdWednesday", "swdThursday",
                                     "swdFriday", "swdSaturday", "swdSunday"};

// Extra named values, each written by its own writer.
struct TNamedValue {
  std::string Name;
  std::function<void(TWriter&)> Write;
};
using TNamedValues = std::vector<TNamedValue>;

// Null stands where a reader would go, as these values are written and not loaded. The final true
// declares that there is data, even for an empty string or list.
void DefineAll(TFiler& filer, TNamedValues& values) {
  for (TNamedValue& v : values) filer.DefineProperty(v.Name, nullptr, v.Write, true);
}

// An item that owns a collection of its own kind, so tests can nest items as deep as they build
// them. Published properties are offered through Properties(), the free-form Values through
// DefineProperties().
class TRefItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
  std::string_view ClassName() const override { return "TRefItem"; }
  static const TPublishedProperties& ClassProperties() {
    static const TPublishedProperties props(
        &TCollectionItem::ClassProperties(),
        {TPublished<TRefItem>::String<&TRefItem::Caption, &TRefItem::SetCaption>("Caption"),
         TPublished<TRefItem>::Collection<&TRefItem::Nested>("Nested")});
    return props;
  }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  void DefineProperties(TFiler& filer) override { DefineAll(filer, Values); }

  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view v) { FCaption = v; }
  // Null stands for an empty collection here, so an item without nested items offers none.
  // TRefComponent::Items differs: it returns its collection even when empty.
  TCollection* Nested() const { return FNested.Count() ? &FNested : nullptr; }
  // Adding the first nested item has to go through this accessor, because Nested() is still null
  // at that point.
  TCollection& NestedItems() { return FNested; }

  TNamedValues Values;

 private:
  std::string FCaption;
  // Mutable because the const getter Nested() hands out a non-const pointer. The item class given
  // here is what the casts on the results of Add() rely on.
  mutable TOwnedCollection FNested{this, TCollection::ItemClassOf<TRefItem>()};
};

class TRefComponent : public TComponent {
 public:
  // The class name is kept as a view and not copied, so the text passed in must outlive the
  // component; the string literals used here do.
  explicit TRefComponent(TComponent* owner, std::string_view className = "TRefForm")
      : TComponent(owner), FClassName(className) {}
  std::string_view ClassName() const override { return FClassName; }
  static const TPublishedProperties& ClassProperties() {
    using P = TPublished<TRefComponent>;
    static const TPublishedProperties props(
        &TComponent::ClassProperties(),
        {P::Integer<&TRefComponent::Left, &TRefComponent::SetLeft>("Left"),
         P::Boolean<&TRefComponent::Visible, &TRefComponent::SetVisible>("Visible"),
         P::Set<&TRefComponent::DaySet, &TRefComponent::SetDaySet>("Days", Days),
         P::Float<&TRefComponent::Ratio, &TRefComponent::SetRatio>("Ratio"),
         P::String<&TRefComponent::Caption, &TRefComponent::SetCaption>("Caption"),
         P::Collection<&TRefComponent::Items>("Items")});
    return props;
  }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  void DefineProperties(TFiler& filer) override { DefineAll(filer, Values); }

  std::int64_t Left() const { return FLeft; }
  void SetLeft(std::int64_t v) { FLeft = v; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool v) { FVisible = v; }
  std::int64_t DaySet() const { return FDays; }
  void SetDaySet(std::int64_t v) { FDays = v; }
  double Ratio() const { return FRatio; }
  void SetRatio(double v) { FRatio = v; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view v) { FCaption = v; }
  TCollection* Items() const { return &FItems; }
  TRefItem& AddItem() { return static_cast<TRefItem&>(*FItems.Add()); }

  TNamedValues Values;

 private:
  std::string_view FClassName;
  std::int64_t FLeft = 0;
  bool FVisible = false;
  std::int64_t FDays = 0;
  double FRatio = 0;
  std::string FCaption;
  mutable TOwnedCollection FItems{this, TCollection::ItemClassOf<TRefItem>()};
};

// The writer runs later, when the form is streamed, so this helper and the four after it capture
// the value by copy and not by reference.
TNamedValue Integer(std::string name, std::int64_t v) {
  return {std::move(name), [v](TWriter& w) { w.WriteInteger(v); }};
}
TNamedValue String(std::string name, std::string v) {
  return {std::move(name), [v](TWriter& w) { w.WriteString(v); }};
}
TNamedValue Ident(std::string name, std::string v) {
  return {std::move(name), [v](TWriter& w) { w.WriteIdent(v); }};
}
TNamedValue Float(std::string name, double v) {
  return {std::move(name), [v](TWriter& w) { w.WriteFloat(v); }};
}
TNamedValue Set(std::string name, std::uint32_t v) {
  return {std::move(name), [v](TWriter& w) { w.WriteSet(v, Days); }};
}

// The numbers sit on both sides of the signed 8, 16 and 32-bit limits and at the 64-bit ends. 127
// fits one byte, but 128 and 255 need two because the stored integers are signed.
TNamedValues IntegersOfEveryWidth() {
  TNamedValues values;
  const std::int64_t numbers[] = {0,
                                  1,
                                  -1,
                                  127,
                                  -128,
                                  128,
                                  255,
                                  -129,
                                  32767,
                                  -32768,
                                  32768,
                                  65535,
                                  -32769,
                                  86399999,
                                  2147483647,
                                  -2147483648LL,
                                  2147483648LL,
                                  4294967295LL,
                                  -2147483649LL,
                                  INT64_MAX,
                                  INT64_MIN};
  int i = 0;
  for (std::int64_t n : numbers) values.push_back(Integer("Int" + std::to_string(i++), n));
  return values;
}

TNamedValues StringsAndWords() {
  std::string mixed;
  // The forty pieces add up to 390 bytes (ten of 9 and thirty of 10), past the 255 that a one-byte
  // length can count. Their tabs and line ends make the text form switch between quoted parts and
  // # codes.
  for (int i = 0; i < 40; ++i) mixed += "it's\t#" + std::to_string(i) + "\r\n";
  // Long255 and Long256 lie on either side of the largest one-byte length. Zero is built from a
  // count and a character, since a plain literal would end at its zero byte.
  return {
      String("Empty", ""),
      String("Quote", "'"),
      String("Quoted", "it's 'quoted'"),
      String("Tab", "a\tb"),
      String("Lines", "line1\r\nline2"),
      String("Control", "\x01x\x1F"),
      String("Del",
             "a\x7F"
             "b"),
      String("Zero", std::string(1, '\0')),
      String("Hash", "#1 and '#2'"),
      String("Long255", std::string(255, 'x')),
      String("Long256", std::string(256, 'y')),
      String("LongMixed", mixed),
      {"Char", [](TWriter& w) { w.WriteChar('c'); }},
      Ident("Kind", "srkWeekly"),
      Ident("Path", "Form1.Button1"),
      Ident("Null", "Null"),
      Ident("Nil", "nil"),
      {"Yes", [](TWriter& w) { w.WriteBoolean(true); }},
      {"No", [](TWriter& w) { w.WriteBoolean(false); }},
  };
}

TNamedValues SetsFloatsListsAndBinary() {
  // OneDay is bit 6, swdSunday, and AllDays sets the seven bits that have names. Among the floats,
  // -0.1 and 1/3 have no exact binary form, and 4.9e-324 rounds to the smallest positive double.
  // Bytes needs its explicit length of 4, as its first byte is zero.
  return {
      Set("NoDays", 0),
      Set("OneDay", 1u << 6),
      Set("TwoDays", 0x11),
      Set("AllDays", 0x7F),
      Float("Zero", 0.0),
      Float("Half", 1.5),
      Float("Tenth", -0.1),
      Float("Third", 1.0 / 3),
      Float("Huge", 1e300),
      Float("Tiny", 4.9e-324),
      Float("Money", 123456789.125),
      {"EmptyList",
       [](TWriter& w) {
         w.WriteListBegin();
         w.WriteListEnd();
       }},
      {"Lists",
       [](TWriter& w) {
         // Yields the nesting (1 'two' (True ())). A list carries no length in the stream and runs
         // to its end marker, so the begin and end calls must balance.
         w.WriteListBegin();
         w.WriteInteger(1);
         w.WriteString("two");
         w.WriteListBegin();
         w.WriteBoolean(true);
         w.WriteListBegin();
         w.WriteListEnd();
         w.WriteListEnd();
         w.WriteListEnd();
       }},
      {"NoBytes", [](TWriter& w) { w.WriteBinary(""); }},
      {"Bytes", [](TWriter& w) { w.WriteBinary(std::string("\x00\x01\xFE\xFF", 4)); }},
      {"ManyBytes", [](TWriter& w) { w.WriteBinary(std::string(70, '\xA5')); }},
      {"NoItems", [](TWriter& w) { w.WriteCollection(nullptr); }},
  };
}

// A form with published values, the named values above, a collection with nested
// collections and two child objects with values of their own.
class StreamRoundTrip : public ::testing::Test {
 protected:
  // The text of a binary stream turns back into the same bytes, and that text is stable.
  static void ExpectSameBackThroughText(const std::string& binary) {
    const std::string text = ObjectBinaryToText(binary);
    EXPECT_EQ(ObjectTextToBinary(text), binary) << text;
    // If the bytes above differ, the test still goes on to this line, which then tells whether at
    // least the text repeats.
    EXPECT_EQ(ObjectBinaryToText(ObjectTextToBinary(text)), text);
  }

  // A text, once converted, renders as a text that converts to the same binary again.
  static void ExpectSettledText(std::string_view text) {
    // The given text is not compared with its rendering, as spellings may change: $FF comes out as
    // 255. The comparisons start from the rendering, and this first binary stays out of them too.
    const std::string rendered = ObjectBinaryToText(ObjectTextToBinary(text));
    const std::string again = ObjectTextToBinary(rendered);
    EXPECT_EQ(ObjectBinaryToText(again), rendered);
    EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(again)), again);
  }
};

TEST_F(StreamRoundTrip, FormWithEveryKindOfValue) {
  TRefComponent form(nullptr);
  form.SetName("Form1");
  form.SetTag(-7);
  form.SetLeft(300);
  form.SetDaySet(0x11);
  form.SetRatio(2.25);
  form.SetCaption("Schedule 'one'");
  // The part is taken by value because the elements of an initializer list are const; the copy is
  // what allows the values to be moved out.
  for (TNamedValues part : {IntegersOfEveryWidth(), StringsAndWords(), SetsFloatsListsAndBinary()})
    for (TNamedValue& v : part) form.Values.push_back(std::move(v));
  TRefItem& first = form.AddItem();
  first.SetCaption("first");
  first.Values = {Integer("Count", 70000), Set("Days", 0x60), Float("Ratio", -2.5e-10)};
  // Two more levels below the first item check that the end of an inner collection does not end
  // the outer one.
  TRefItem& inner = static_cast<TRefItem&>(*first.NestedItems().Add());
  inner.SetCaption("inner");
  static_cast<TRefItem&>(*inner.NestedItems().Add()).SetCaption("innermost");
  form.AddItem();  // an item without values
  form.AddItem().SetCaption(std::string(300, 'z'));
  auto* child = new TRefComponent(&form, "TChild");
  child->SetName("Child1");
  child->SetVisible(true);
  child->Values = {String("Hint", "child's"),
                   {"Extra", [](TWriter& w) { w.WriteCollection(nullptr); }}};
  (new TRefComponent(&form, "TChild"))->SetName("Child2");
  new TRefComponent(&form, "TUnnamed");
  // The writers stored in Values run inside this call, so the form has to be complete by now.
  ExpectSameBackThroughText(ComponentToBinary(form));
}

// Hand-written texts that exercise the grammar: each is read, and its text form settles.
TEST_F(StreamRoundTrip, HandWrittenTextsSettleOnOneTextForm) {
  // Some entries turn on where a token ends: K = 5cx = 1 is the value 5c followed by a property x
  // with the value 1. Big is the unsigned 64-bit maximum, which reads as -1. The word after the
  // final end of the last text is ignored.
  static constexpr const char* texts[] = {
      "OBJECT Form1: TForm1\r\n  Left = $FF\r\n  Top = $7FFFFFFFFFFFFFFF\r\nEND\r\n",
      "object TForm1\n\tA = 'x' + #9 +\n  'y'\n  B = 2.5s\n  C = 5c\n  D = 1.\n  E = 15E-1\n"
      "  F = 1.e2\n  G = 1.E-1\n  H = 1.d\n  I = -0.0\n  J = 1e-5000\n  K = 5cx = 1\nend\n",
      "object A: TA\n  Font . Name = 'Sans'\n  Ref = Form1.Button1\n  N = NULL\n  T = true\nend\n",
      "inherited A: TA\n  inline B: TB[3]\n    object C: TC [-200]\n      object D: TD\n"
      "      end\n    end\n  end\nend\n",
      "object A: TA\n  L = (1 (2 (3 ()) 'x') True)\n  B = { 00 0102 ff }\n  E = {}\nend\n",
      "object A: TA\n  S = [ swdMonday , swdFriday ]\n  N = []\n  C = <>\n"
      "  D = <ITEM A = 1 END item B = <item end> end>\nend\n",
      "object A: TA\n  Big = 18446744073709551615\n  Low = 9223372036854775808\n"
      "  Min = -9223372036854775808\n  Max = 9223372036854775807\nend\n",
      "\xEF\xBB\xBF"
      "object A: TA\n  W = 'caf'#233\n  U = #8364'x'\n  Q = ''''\n  Z = #0\nend trailing\n",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    ExpectSettledText(text);
  }
}

TEST_F(StreamRoundTrip, MalformedTextsAreRefused) {
  // Several texts are one step away from valid ones: 18446744073709551616 is one above the largest
  // accepted number, 1.end takes the e as the start of an exponent, and 2.0D1 ends the number at
  // its D suffix, leaving 1 where a property name is due.
  static constexpr const char* texts[] = {
      "object A: TA\n  p = 'abc\nend\n",   "object A: TA\n  p = -$FF\nend\n",
      "object A: TA\n  // note\nend\n",    "object A: TA\n  p = <item[5] end>\nend\n",
      "object A: TA\n  p = (1, 2)\nend\n", "object A: TA\n  p = {0 1}\nend\n",
      "object A: TA\n  p = [1]\nend\n",    "object A: TA\n  p = 1\n",
      "object A: TA\n  p = a . b\nend\n",  "object A:\nend\n",
      "object A: TA\n  p = 1.x\nend\n",    "object A: TA\n  p = True.x\nend\n",
      "object A: TA\n  p = 2.0D1\nend\n",  "object A: TA\n  p = 1.end\nend\n",
      "object A: TA\n  p = +Inf\nend\n",   "object A: TA\n  p = 18446744073709551616\nend\n",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ObjectTextToBinary(text), EParserError);
  }
}

// A class name of 240 bytes or more is written behind a prefix byte, and reads back.
TEST_F(StreamRoundTrip, LongClassNamesReadBack) {
  // T and 247 letters make 248 bytes, past the limit of 240. The text is laid out as the converter
  // renders it, so it can be compared unchanged.
  const std::string text = "object X: T" + std::string(247, 'c') + "\nend\n";
  const std::string binary = ObjectTextToBinary(text);
  EXPECT_EQ(ObjectBinaryToText(binary), text);
  ExpectSameBackThroughText(binary);
}

// Binary values the text form does not give back byte for byte (wide and UTF-8 strings,
// strings with bytes above 127) render as a text that reads back to the same text.
TEST_F(StreamRoundTrip, StringKindsWithoutATextOfTheirOwnSettle) {
  TRefComponent form(nullptr);
  form.SetName("Form1");
  form.Values = {
      String("Bytes",
             "Gr\xC3\xBC\xC3\x9F"
             "e"),
      {"Wide", [](TWriter& w) { w.WriteWideString(u"Gr\u00fc\u00dfe \u20ac"); }},
      {"WideAscii", [](TWriter& w) { w.WriteWideString(u"plain"); }},
      {"WideEmpty", [](TWriter& w) { w.WriteWideString(u""); }},
      {"Unicode", [](TWriter& w) { w.WriteUnicodeString(u"\U0001F600 x"); }},
      {"Utf8", [](TWriter& w) { w.Driver().WriteUTF8String("caf\xC3\xA9 \xE2\x82\xAC"); }},
  };
  const std::string text = ObjectBinaryToText(ComponentToBinary(form));
  // Texts are compared and not bytes, because the kind of string may change on the way: the bytes
  // C3 BC render as #195#188, and # codes above 127 read back as a UTF-16 string of those two
  // characters.
  EXPECT_EQ(ObjectBinaryToText(ObjectTextToBinary(text)), text);
  ExpectSettledText(text);
}

}  // namespace

}  // namespace orb
