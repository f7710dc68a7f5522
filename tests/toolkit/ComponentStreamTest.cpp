// Components written with TWriter and read back with TReader: published properties of every
// kind, nested persistent objects, collections, child components, references and the extra
// named values; and the read errors of streams that do not fit the component.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "toolkit/BinaryObjectWriter.h"
#include "toolkit/Collection.h"
#include "toolkit/Component.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/PublishedProperties.h"

namespace orb {

namespace {

// Small persistent classes are filled with known values, written to the binary form and read into
// a new object, and the two are compared by value, by text and by bytes. The form publishes its
// plain properties through a static table and hands its extra values to DefineProperties, and a
// TFont, a collection and child components hang below it. The fixture registers the child class
// and supplies Fill, Read and ExpectRefused, on which most of the tests rest. Streams that must
// fail are built as text where text can express them, and with TBinaryObjectWriter where it
// cannot.
constexpr std::string_view Kinds[] = {"kOne", "kTwo", "kThree"};
// A set is held as a bit mask in which a name's position is its bit: fBold is 1, fItalic 2 and
// fUnder 4. The Style value 5 is therefore written as [fBold, fUnder].
constexpr std::string_view Flags[] = {"fBold", "fItalic", "fUnder"};

// The nested object behind the form's Font property. Its properties appear in the stream under
// dotted names such as Font.Size, and it publishes no Font or Color, which the refusal tests rely
// on.
class TFont : public TPersistent {
 public:
  std::string_view ClassName() const override { return "TFont"; }
  static const TPublishedProperties& ClassProperties() {
    // The table is built on the first call and then shared by all instances. It links to the
    // parent's table, so inherited properties are found through the same object.
    static const TPublishedProperties props(
        &TPersistent::ClassProperties(),
        {TPublished<TFont>::String<&TFont::Name, &TFont::SetName>("Name"),
         TPublished<TFont>::Integer<&TFont::Size, &TFont::SetSize>("Size", 10)});
    return props;
  }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  const std::string& Name() const { return FName; }
  void SetName(std::string_view v) { FName = v; }
  std::int64_t Size() const { return FSize; }
  void SetSize(std::int64_t v) { FSize = v; }

 private:
  std::string FName;
  // Must equal the default 10 declared for Size. A value equal to the default is left out of the
  // stream, so a new font has to start from that same value for the size to survive a round trip.
  std::int64_t FSize = 10;
};

// An item that owns a collection of its own class, so items can nest to any depth. Construction
// still ends, because the inner collection starts empty and gets items only through AddNested or a
// reader.
class TStreamItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
  std::string_view ClassName() const override { return "TStreamItem"; }
  static const TPublishedProperties& ClassProperties() {
    using P = TPublished<TStreamItem>;
    static const TPublishedProperties props(
        &TCollectionItem::ClassProperties(),
        {P::String<&TStreamItem::Caption, &TStreamItem::SetCaption>("Caption"),
         P::Collection<&TStreamItem::Nested>("Nested")});
    return props;
  }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  // Stamp is not in the published table, so it travels as a defined value. The last argument
  // decides whether it is written: an item with an empty Stamp puts nothing in the stream, while a
  // reader accepts the name regardless.
  void DefineProperties(TFiler& filer) override {
    filer.DefineProperty(
        "Stamp", [this](TReader& r) { Stamp = r.ReadString(); },
        [this](TWriter& w) { w.WriteString(Stamp); }, !Stamp.empty());
  }

  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view v) { FCaption = v; }
  TCollection* Nested() const { return &FNested; }
  // The downcast holds because FNested is set up with TStreamItem as its item class.
  TStreamItem& AddNested() { return static_cast<TStreamItem&>(*FNested.Add()); }

  std::string Stamp;

 private:
  std::string FCaption;
  // Mutable, because the const getter used by the property table must hand out a collection that
  // the reader can fill in place.
  mutable TOwnedCollection FNested{this, TCollection::ItemClassOf<TStreamItem>()};
};

// Counts Loaded calls and keeps a reference that is cleared when its target goes.
class TLinked : public TComponent {
 public:
  using TComponent::TComponent;
  TComponent* Partner() const { return FPartner; }
  // FreeNotification asks the target to report its removal to this object. Without it FPartner
  // would dangle once the target is destroyed. Null is allowed and simply clears the reference.
  void SetPartner(TComponent* c) {
    FPartner = c;
    if (c) c->FreeNotification(this);
  }
  // Stores the partner as it is at this moment, so that a test can tell a reference resolved
  // before the call from one filled in afterwards.
  void Loaded() override {
    ++LoadedCalls;
    PartnerAtLoaded = FPartner;
  }
  int LoadedCalls = 0;
  TComponent* PartnerAtLoaded = nullptr;

 protected:
  // The comparison matters: removal of some other component, including an earlier partner, must
  // leave the current reference alone.
  void Notification(TComponent* c, TOperation op) override {
    if (op == opRemove && c == FPartner) FPartner = nullptr;
  }

 private:
  TComponent* FPartner = nullptr;
};

// The child class known to the fixture's registry. Its reference is published as Buddy although
// the accessors are called Partner, so the stream name and the C++ name differ on purpose of the
// table, not of the class.
class TStreamChild : public TLinked {
 public:
  using TLinked::TLinked;
  std::string_view ClassName() const override { return "TStreamChild"; }
  static const TPublishedProperties& ClassProperties() {
    using P = TPublished<TStreamChild>;
    // The parent is TComponent's table, since TLinked adds no published properties of its own.
    // Value has the default 0 and so disappears from the stream when it is 0.
    static const TPublishedProperties props(
        &TComponent::ClassProperties(),
        {P::Integer<&TStreamChild::Value, &TStreamChild::SetValue>("Value", 0),
         P::Component<&TStreamChild::Partner, &TStreamChild::SetPartner>("Buddy")});
    return props;
  }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  std::int64_t Value() const { return FValue; }
  void SetValue(std::int64_t v) { FValue = v; }

 private:
  std::int64_t FValue = 0;
};

// The root component of the tests, with properties of many kinds. Some declare a default and some
// do not, which decides what an untouched form writes.
class TStreamForm : public TLinked {
 public:
  // A root has no owner here. The test that needs one adds the form to its owner later with
  // InsertComponent.
  TStreamForm() : TLinked(nullptr) {}
  std::string_view ClassName() const override { return "TStreamForm"; }
  static const TPublishedProperties& ClassProperties() {
    using P = TPublished<TStreamForm>;
    // Properties are written in the order of this table, with the defined values after them; the
    // text tests depend on that order. Left has no default and is written even when 0, whereas Top
    // is left out at 0.
    static const TPublishedProperties props(
        &TComponent::ClassProperties(),
        {P::Integer<&TStreamForm::Left, &TStreamForm::SetLeft>("Left"),
         P::Integer<&TStreamForm::Top, &TStreamForm::SetTop>("Top", 0),
         P::Int64<&TStreamForm::Big, &TStreamForm::SetBig>("Big", 0),
         P::Boolean<&TStreamForm::Visible, &TStreamForm::SetVisible>("Visible", true),
         P::Enumeration<&TStreamForm::Kind, &TStreamForm::SetKind>("Kind", Kinds, 0),
         P::Set<&TStreamForm::Style, &TStreamForm::SetStyle>("Style", Flags),
         P::Float<&TStreamForm::Ratio, &TStreamForm::SetRatio>("Ratio"),
         P::String<&TStreamForm::Caption, &TStreamForm::SetCaption>("Caption"),
         P::Method<&TStreamForm::OnClick, &TStreamForm::SetOnClick>("OnClick"),
         P::Persistent<&TStreamForm::Font>("Font"), P::Collection<&TStreamForm::Items>("Items"),
         P::Component<&TStreamForm::Partner, &TStreamForm::SetPartner>("Partner")});
    return props;
  }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  // Called for reading and writing alike, with the filer picking the matching callback. Extra is
  // written only when it is not 0 and Note only when it is not empty. Lazy passes false and has no
  // writer, so it can only occur in a stream made by hand.
  void DefineProperties(TFiler& filer) override {
    filer.DefineProperty(
        "Extra", [this](TReader& r) { Extra = r.ReadInteger(); },
        [this](TWriter& w) { w.WriteInteger(Extra); }, Extra != 0);
    filer.DefineProperty(
        "Note", [this](TReader& r) { Note = r.ReadString(); },
        [this](TWriter& w) { w.WriteString(Note); }, !Note.empty());
    // A reader that leaves its value unread.
    filer.DefineProperty(
        "Lazy", [](TReader&) {}, nullptr, false);
  }

  std::int64_t Left() const { return FLeft; }
  void SetLeft(std::int64_t v) { FLeft = v; }
  std::int64_t Top() const { return FTop; }
  void SetTop(std::int64_t v) { FTop = v; }
  std::int64_t Big() const { return FBig; }
  void SetBig(std::int64_t v) { FBig = v; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool v) { FVisible = v; }
  std::int64_t Kind() const { return FKind; }
  void SetKind(std::int64_t v) { FKind = v; }
  std::int64_t Style() const { return FStyle; }
  void SetStyle(std::int64_t v) { FStyle = v; }
  double Ratio() const { return FRatio; }
  void SetRatio(double v) { FRatio = v; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view v) { FCaption = v; }
  const std::string& OnClick() const { return FOnClick; }
  void SetOnClick(std::string_view v) { FOnClick = v; }
  TPersistent* Font() const { return &FFont; }
  TFont& FontObject() { return FFont; }
  TCollection* Items() const { return &FItems; }
  // The downcast is unchecked, but FItems creates TStreamItem objects only. The index must be
  // below Items()->Count(), which is why the round trip test asserts the count first.
  TStreamItem& Item(int i) const { return static_cast<TStreamItem&>(*FItems.Items(i)); }
  TStreamItem& AddItem() { return static_cast<TStreamItem&>(*FItems.Add()); }
  // Unchecked as well: use it only on a form whose components are all TStreamChild.
  TStreamChild& Child(int i) const { return static_cast<TStreamChild&>(*Components(i)); }

  std::int64_t Extra = 0;
  std::string Note;

 private:
  // The starting values of Top, Big and Kind match the defaults in the property table, as does
  // FVisible below. If one differed, a value left out as default would read back as something
  // else.
  std::int64_t FLeft = 0, FTop = 0, FBig = 0, FKind = 0, FStyle = 0;
  bool FVisible = true;
  double FRatio = 0;
  std::string FCaption, FOnClick;
  // Mutable for the same reason as the item's nested collection: the getter is const, yet the
  // reader changes the object it returns. The font and the collection are part of the form and are
  // filled in place, not replaced.
  mutable TFont FFont;
  mutable TOwnedCollection FItems{this, TCollection::ItemClassOf<TStreamItem>()};
};

class ComponentStream : public ::testing::Test {
 protected:
  // Only the child class needs a factory, because the root object is supplied by the caller.
  // TUnknown and TOther stay unregistered so that the refusal tests can name them.
  ComponentStream() { FClasses.Register<TStreamChild>("TStreamChild"); }

  // A form with a value in every property, two items (one with a nested item) and two
  // children that refer to each other and to the form.
  void Fill(TStreamForm& form) {
    form.SetName("Form1");
    form.SetTag(7);
    // Below -128, so it does not fit in a signed 8-bit integer, and the sign has to survive too.
    form.SetLeft(-300);
    form.SetTop(12);
    // Above the 32-bit range, so it needs the Int64 kind of property; an Integer property refuses
    // 2147483648 already.
    form.SetBig(5000000000LL);
    // The opposite of the default true, since true would not be written at all.
    form.SetVisible(false);
    form.SetKind(2);
    form.SetStyle(5);
    // 0.25 is exact in binary floating point, so the test can compare it with equality.
    form.SetRatio(0.25);
    form.SetCaption("It's here");
    form.SetOnClick("FormClick");
    form.FontObject().SetName("Sans");
    form.FontObject().SetSize(12);
    // Above 65535, so it needs more than 16 bits.
    form.Extra = 70000;
    form.Note = "note";
    TStreamItem& first = form.AddItem();
    first.SetCaption("first");
    first.Stamp = "2013/05/07 14:03:09.000";
    first.AddNested().SetCaption("inner");
    // The second item stays empty, to show that an item without a caption or stamp still counts
    // and keeps its place.
    form.AddItem();
    // Passing the form as owner makes the child one of its components. Creation order sets the
    // index, so this one is Child(0) and the next is Child(1).
    auto* one = new TStreamChild(&form);
    one->SetName("Child1");
    one->SetValue(3);
    auto* two = new TStreamChild(&form);
    two->SetName("Child2");
    // A forward reference: Child1 comes before Child2 in the stream, so the name Child2 cannot be
    // resolved at the point where it is read. The form's own Partner has the same problem, as the
    // form's properties come before its children.
    one->SetPartner(two);
    two->SetPartner(&form);
    form.SetPartner(one);
  }

  void Read(std::string_view binary, TStreamForm& form) {
    BinaryToComponent(binary, form, &FClasses);
  }

  // Reading `binary` into a new form raises a read error whose text holds `message`.
  void ExpectRefused(const char* name, std::string_view binary, const char* message) {
    TStreamForm form;
    try {
      // Only EReadError is caught below. Any other exception leaves this function and fails the
      // test, so the kind of error is checked along with its text.
      Read(binary, form);
      ADD_FAILURE() << name << ": no error";
    } catch (const EReadError& e) {
      // A substring is enough, so a row may give the whole message with its offset or just the
      // part that matters.
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << name << ": " << e.what();
    }
  }

  TComponentClasses FClasses;
};

TEST_F(ComponentStream, WhatIsWrittenReadsBackIntoANewForm) {
  TStreamForm form;
  Fill(form);
  const std::string binary = ComponentToBinary(form);
  TStreamForm copy;
  Read(binary, copy);

  EXPECT_EQ(copy.Name(), "Form1");
  EXPECT_EQ(copy.Tag(), 7);
  EXPECT_EQ(copy.Left(), -300);
  EXPECT_EQ(copy.Top(), 12);
  EXPECT_EQ(copy.Big(), 5000000000LL);
  EXPECT_FALSE(copy.Visible());
  EXPECT_EQ(copy.Kind(), 2);
  EXPECT_EQ(copy.Style(), 5);
  EXPECT_EQ(copy.Ratio(), 0.25);
  EXPECT_EQ(copy.Caption(), "It's here");
  EXPECT_EQ(copy.OnClick(), "FormClick");
  EXPECT_EQ(copy.FontObject().Name(), "Sans");
  EXPECT_EQ(copy.FontObject().Size(), 12);
  EXPECT_EQ(copy.Extra, 70000);
  EXPECT_EQ(copy.Note, "note");
  // An assertion that stops the test, because the lines below index into the collection and would
  // go out of range on a short one. The nested count and the component count are guarded the same
  // way.
  ASSERT_EQ(copy.Items()->Count(), 2);
  EXPECT_EQ(copy.Item(0).Caption(), "first");
  EXPECT_EQ(copy.Item(0).Stamp, "2013/05/07 14:03:09.000");
  ASSERT_EQ(copy.Item(0).Nested()->Count(), 1);
  EXPECT_EQ(static_cast<TStreamItem*>(copy.Item(0).Nested()->Items(0))->Caption(), "inner");
  EXPECT_EQ(copy.Item(1).Caption(), "");
  ASSERT_EQ(copy.ComponentCount(), 2);
  EXPECT_EQ(copy.Child(0).Name(), "Child1");
  EXPECT_EQ(copy.Child(0).Value(), 3);
  // The addresses must lie inside the copy. A reference is stored by name, so it has to find the
  // new Child2 and not the one in the original form.
  EXPECT_EQ(copy.Child(0).Partner(), &copy.Child(1));
  EXPECT_EQ(copy.Child(1).Partner(), &copy);
  EXPECT_EQ(copy.Partner(), &copy.Child(0));
  // Writing the copy again must give the same bytes, which also covers order, defaults left out
  // and anything the single checks above do not look at.
  EXPECT_EQ(ComponentToBinary(copy), binary);
}

TEST_F(ComponentStream, TextShowsDottedNamesReferencesAndDefinedValuesLast) {
  TStreamForm form;
  Fill(form);
  const std::string text = ObjectBinaryToText(ComponentToBinary(form));
  // The leading spaces count: two for the form's own properties, four for those of a child and six
  // for those of a collection item. Kind 2 shows as kThree because names are counted from 0.
  for (const char* line :
       {"  Font.Name = 'Sans'\n", "  Font.Size = 12\n", "  Partner = Child1\n",
        "    Buddy = Form1\n", "  OnClick = FormClick\n", "  Kind = kThree\n",
        "  Style = [fBold, fUnder]\n", "      Stamp = '2013/05/07 14:03:09.000'\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
  // Positions in the text are compared. Partner is the last published property, so defined values
  // found after it come after the whole table, and they follow the order of the calls in
  // DefineProperties.
  EXPECT_LT(text.find("  Partner ="), text.find("  Extra = 70000\n"));
  EXPECT_LT(text.find("  Extra ="), text.find("  Note = 'note'\n"));
  // Defaults are left out; a property without a default is always written.
  EXPECT_EQ(text.find("Value = 0"), std::string::npos);
  // An untouched form has no name, hence no colon in its header. The zero Left, the empty set and
  // the empty collection are written, but empty strings, a zero float, an empty reference and an
  // unchanged font are not.
  TStreamForm empty;
  EXPECT_EQ(ObjectBinaryToText(ComponentToBinary(empty)),
            "object TStreamForm\n  Left = 0\n  Style = []\n  Items = <>\nend\n");
}

TEST_F(ComponentStream, ReadingCallsLoadedOnceAfterTheReferencesAreSet) {
  TStreamForm form;
  Fill(form);
  TStreamForm copy;
  Read(ComponentToBinary(form), copy);
  // The casts give the form and the children one common pointer type, which the initializer list
  // needs.
  for (TLinked* c : {static_cast<TLinked*>(&copy), static_cast<TLinked*>(&copy.Child(0)),
                     static_cast<TLinked*>(&copy.Child(1))}) {
    EXPECT_EQ(c->LoadedCalls, 1) << c->Name();
    // Equality here means that the reference was already in place when Loaded ran, for the forward
    // references made by Fill as well.
    EXPECT_EQ(c->PartnerAtLoaded, c->Partner()) << c->Name();
    EXPECT_FALSE(c->ComponentState().Contains(csLoading)) << c->Name();
  }
}

TEST_F(ComponentStream, DefinedValuesAreReadInAnyOrderAndBesidePublishedOnes) {
  TStreamForm form;
  // Note comes before and after the published Left, and twice. A defined value may repeat and the
  // last one wins, so the result is "again"; a published collection that appears twice is refused
  // instead.
  Read(ObjectTextToBinary("object F: TStreamForm\n  Note = 'n'\n  Left = 4\n  Extra = 9\n"
                          "  Note = 'again'\nend\n"),
       form);
  EXPECT_EQ(form.Left(), 4);
  EXPECT_EQ(form.Extra, 9);
  EXPECT_EQ(form.Note, "again");
}

TEST_F(ComponentStream, AChildOfTheFormIsReusedByName) {
  TStreamForm form;
  // The child exists before the read, and the stream spells its name child1. The lookup ignores
  // case, so the values go into this object and no second child is made.
  auto* existing = new TStreamChild(&form);
  existing->SetName("Child1");
  Read(ObjectTextToBinary("object F: TStreamForm\n  object child1: TStreamChild\n"
                          "    Value = 5\n  end\nend\n"),
       form);
  ASSERT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(&form.Child(0), existing);
  EXPECT_EQ(existing->Value(), 5);
}

TEST_F(ComponentStream, EveryTruncationIsAReadError) {
  TStreamForm form;
  Fill(form);
  const std::string binary = ComponentToBinary(form);
  // Runs from the empty stream to one byte short of the whole. The full length is excluded because
  // it is valid.
  for (std::size_t size = 0; size < binary.size(); ++size) {
    // A new form for each cut, so that whatever a failed read has already set cannot influence the
    // next one.
    TStreamForm copy;
    EXPECT_THROW(Read(std::string_view(binary).substr(0, size), copy), EReadError)
        << "cut at " << size;
  }
}

struct TRefusedRow {
  const char* Name;
  // A std::string and not a char pointer, since the binary form holds zero bytes that would end a
  // C string early.
  std::string Text;  // the text form, or in MalformedBinaryFormsAreRefused the binary form
  const char* Message;
};

// The body must consist of whole lines, each ending in a newline, because "end" is added directly
// after it.
std::string FormText(const std::string& body) {
  return "object F: TStreamForm\n" + body + "end\n";
}

TEST_F(ComponentStream, StreamsThatDoNotFitTheFormAreRefused) {
  // The offsets follow from the layout. The class name starts after the 4 signature bytes, at 4.
  // It takes 1 + 11 bytes and the name F takes 1 + 1, so the first property is at 18, or 00000012
  // in hexadecimal. 2147483648 is one above the largest signed 32-bit number. In the last child
  // row, c matches the earlier C without regard to case, and the class clash is reported although
  // TOther is not registered.
  const TRefusedRow rows[] = {
      {"other root class", "object F: TOther\nend\n",
       "The stream holds a TOther, not a TStreamForm (at stream offset 00000004)"},
      {"unknown property", FormText("  Nope = 1\n"),
       "Property Nope: Unknown property of TStreamForm (at stream offset 00000012)"},
      {"unknown item property", FormText("  Items = <item Nope = 1 end>\n"),
       "Property Nope: Unknown property of TStreamItem"},
      {"unknown nested property", FormText("  Font.Color = 1\n"),
       "Property Color: Unknown property of TFont"},
      {"string for an integer", FormText("  Left = 'x'\n"),
       "Property Left: Integer expected but string found"},
      {"64 bits for an integer", FormText("  Left = 2147483648\n"),
       "Property Left: Integer 2147483648 does not fit in 32 bits"},
      {"integer for a Boolean", FormText("  Visible = 1\n"), "Boolean expected but 8-bit integer"},
      {"unknown enumeration name", FormText("  Kind = kFour\n"),
       "Property Kind: Invalid enumeration value kFour"},
      {"unknown set member", FormText("  Style = [fBold, fStrike]\n"),
       "Property Style: Unknown set member fStrike"},
      {"string for a float", FormText("  Ratio = 'x'\n"), "Number expected but string found"},
      {"value for an object", FormText("  Font = 1\n"), "Property Font: A value for an object"},
      {"collection read twice", FormText("  Items = <>\n  Items = <>\n"),
       "Property Items: The collection appears twice"},
      {"list for a collection", FormText("  Items = (1)\n"), "Collection expected but list found"},
      {"unresolved reference", FormText("  Partner = Nobody\n"),
       "Property Partner: no component named Nobody"},
      {"unknown class", FormText("  object X: TUnknown\n  end\n"), "Class TUnknown not found"},
      {"child of another class",
       FormText("  object C: TStreamChild\n  end\n  object c: TOther\n  end\n"),
       "Component c is a TStreamChild, not a TOther"},
      {"value left unread", FormText("  Lazy = 1\n"),
       "Property Lazy: The value was not read as one whole value"},
      {"defined value of the wrong kind", FormText("  Extra = 'x'\n"),
       "Property Extra: Integer expected but string found"},
  };
  // The text conversion knows nothing of TStreamForm, so it accepts text that does not fit the
  // class, and the error comes from the read that follows.
  for (const TRefusedRow& row : rows)
    ExpectRefused(row.Name, ObjectTextToBinary(row.Text), row.Message);
}

TEST_F(ComponentStream, ARootNameTakenBesideTheRootIsARefusal) {
  TComponent owner(nullptr);
  (new TComponent(&owner))->SetName("Form1");
  // Made on the heap and then inserted, so that the root has a sibling already named Form1. The
  // stream asks for form1, which clashes because names are compared without case.
  auto* root = new TStreamForm;
  owner.InsertComponent(root);
  try {
    Read(ObjectTextToBinary("object form1: TStreamForm\nend\n"), *root);
    ADD_FAILURE() << "no error";
  } catch (const EReadError& e) {
    EXPECT_NE(std::string(e.what()).find("A component named form1 already exists beside the root"),
              std::string::npos)
        << e.what();
  }
  // A refused read must leave the root usable: the clashing name is not taken over and the loading
  // state is ended.
  EXPECT_EQ(root->Name(), "");
  EXPECT_FALSE(root->ComponentState().Contains(csLoading));
}

// Streams the text form cannot express.
TEST_F(ComponentStream, MalformedBinaryFormsAreRefused) {
  // Wraps a body in the signature and the root object. The first end mark closes the root's
  // properties and the second its children, so the body may only write properties.
  auto form = [](auto&& body) {
    std::string out;
    TBinaryObjectWriter w(out);
    w.WriteSignature();
    w.BeginObject("TStreamForm", "F");
    body(w);
    w.WriteEndOfList();
    w.WriteEndOfList();
    return out;
  };
  // Written out in full because a child has to come after the end of the root's properties. Of the
  // last three end marks, two close the child's properties and children and one closes the root's
  // children. The name 1x fails because it starts with a digit.
  const std::string badName = [] {
    std::string out;
    TBinaryObjectWriter w(out);
    w.WriteSignature();
    w.BeginObject("TStreamForm", "F");
    w.WriteEndOfList();
    w.BeginObject("TStreamChild", "1x");
    w.WriteEndOfList();
    w.WriteEndOfList();
    w.WriteEndOfList();
    return out;
  }();
  // This is 2 to the power 63, one more than the largest signed 64-bit value that the Big property
  // can hold.
  const std::string qword = form([](TBinaryObjectWriter& w) {
    w.WritePropName("Big");
    w.WriteUInt64(0x8000000000000000ULL);
  });
  // Opens 70 collections inside each other, past the limit of 64. They are not closed, which does
  // not matter: the limit is reached before the missing ends are.
  const std::string deepItems = form([](TBinaryObjectWriter& w) {
    w.WritePropName("Items");
    for (int i = 0; i < 70; ++i) {
      w.BeginCollection();
      w.BeginCollectionItem();
      w.WritePropName("Nested");
    }
    w.BeginCollection();
  });
  // Font is found on the form, but the second Font is looked up in TFont and does not exist there.
  // The name is 4 + 50 * 5 = 254 characters long, just short of the 255 that a length byte can
  // hold.
  const std::string deepDots = form([](TBinaryObjectWriter& w) {
    std::string name = "Font";
    for (int i = 0; i < 50; ++i) name += ".Font";
    w.WritePropName(name);
    w.WriteInteger(1);
  });
  const std::string oddMember = form([](TBinaryObjectWriter& w) {
    w.WritePropName("Style");
    w.BeginSet();
    // The explicit length 4 keeps the trailing zero byte. The message shows the unprintable
    // characters by their decimal codes, as f#10B#0.
    w.WriteSetMember(std::string("f\nB\0", 4));
    w.EndSet();
  });
  const TRefusedRow rows[] = {
      {"invalid child name", badName, "\"1x\" is not a valid component name"},
      {"unprintable set member", oddMember, "Property Style: Unknown set member f#10B#0 (at"},
      {"unsigned above the signed range", qword, "does not fit in 64 signed bits"},
      {"deeply nested collections", deepItems, "nested more than 64 levels deep"},
      {"unknown dotted property", deepDots, "Unknown property of TFont"},
  };
  for (const TRefusedRow& row : rows) ExpectRefused(row.Name, row.Text, row.Message);
}

// Find returns null for an unregistered name until RegisterOthers supplies a fallback. The test
// compares the factories returned and calls neither of them.
TEST(ComponentClasses, TheFactoryForTheOthersTakesEveryNameWithoutOne) {
  const TComponentClasses::TFactory own = [](TComponent* o) { return new TComponent(o); };
  const TComponentClasses::TFactory others = [](TComponent* o) { return new TComponent(o); };
  TComponentClasses classes;
  classes.Register("TOwn", own);
  EXPECT_EQ(classes.Find("TOther"), nullptr);
  classes.RegisterOthers(others);
  // A registered name still wins over the fallback, and it is found without regard to case.
  EXPECT_EQ(classes.Find("town"), own);
  EXPECT_EQ(classes.Find("TOther"), others);
  EXPECT_EQ(classes.Find(""), others);
}

}  // namespace

}  // namespace orb
