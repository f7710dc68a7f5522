// Binary stream readers: the text renderer and the object reader on arbitrary bytes. Only a
// read error may come out; what was read writes again, reads back and writes the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "toolkit/Collection.h"
#include "toolkit/Component.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/PublishedProperties.h"

using namespace orb;

namespace {

// Used for the Kind enumeration, the Days set and the set form of Extra, so reordering or renaming
// an entry changes all three at once.
constexpr std::string_view Kinds[] = {"kA", "kB", "kC"};

// A collection item whose two fields can each be filled by two routes: their published property,
// or the hand-written Extra property.
class TFuzzItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
  std::int64_t Number() const { return FNumber; }
  void SetNumber(std::int64_t v) { FNumber = v; }
  const std::string& Text() const { return FText; }
  void SetText(std::string_view v) { FText = v; }
  static const TPublishedProperties& ClassProperties() {
    static const TPublishedProperties props(
        &TCollectionItem::ClassProperties(),
        {TPublished<TFuzzItem>::Int64<&TFuzzItem::Number, &TFuzzItem::SetNumber>("Number", 0),
         TPublished<TFuzzItem>::String<&TFuzzItem::Text, &TFuzzItem::SetText>("Text")});
    return props;
  }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  void DefineProperties(TFiler& filer) override {
    // Extra is written as a string, and only while FText is not empty, but it is read in three
    // forms. An integer or a set lands in FNumber, so it leaves later as Number and not as Extra.
    // With text "x", both Text and Extra carry it, and reading them back assigns the same string
    // twice.
    filer.DefineProperty(
        "Extra",
        [this](TReader& r) {
          // NextValue looks at the type without consuming it, which is why it can be asked twice
          // before the matching read.
          if (r.NextValue() == TValueType::vaInt64)
            FNumber = r.ReadInt64();
          else if (r.NextValue() == TValueType::vaSet)
            FNumber = r.ReadSet(Kinds);
          else
            FText = r.ReadString();
        },
        [this](TWriter& w) { w.WriteString(FText); }, !FText.empty());
  }

 private:
  std::int64_t FNumber = 0;
  std::string FText;
};

class TFuzzForm : public TComponent {
 public:
  explicit TFuzzForm(TComponent* owner) : TComponent(owner) {}
  // Must stay equal to the name registered in LLVMFuzzerTestOneInput.
  std::string_view ClassName() const override { return "TForm1"; }
  static const TPublishedProperties& ClassProperties() {
    // "coll" and "Lines" both lead to FItems, so one stream can reach the same collection as a
    // collection and as a persistent object.
    static const TPublishedProperties props(
        &TComponent::ClassProperties(),
        {TPublished<TFuzzForm>::Integer<&TFuzzForm::Number, &TFuzzForm::SetNumber>("Left"),
         TPublished<TFuzzForm>::Boolean<&TFuzzForm::Flag, &TFuzzForm::SetFlag>("Visible", true),
         TPublished<TFuzzForm>::Enumeration<&TFuzzForm::Kind, &TFuzzForm::SetKind>("Kind", Kinds),
         TPublished<TFuzzForm>::Set<&TFuzzForm::Days, &TFuzzForm::SetDays>("Days", Kinds),
         TPublished<TFuzzForm>::Float<&TFuzzForm::Ratio, &TFuzzForm::SetRatio>("Ratio"),
         TPublished<TFuzzForm>::String<&TFuzzForm::Caption, &TFuzzForm::SetCaption>("Caption"),
         TPublished<TFuzzForm>::Method<&TFuzzForm::Handler, &TFuzzForm::SetHandler>("OnClick"),
         TPublished<TFuzzForm>::Collection<&TFuzzForm::Items>("coll"),
         TPublished<TFuzzForm>::Persistent<&TFuzzForm::Items>("Lines"),
         TPublished<TFuzzForm>::Component<&TFuzzForm::Partner, &TFuzzForm::SetPartner>("Partner")});
    return props;
  }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }

  std::int64_t Number() const { return FNumber; }
  void SetNumber(std::int64_t v) { FNumber = v; }
  bool Flag() const { return FFlag; }
  void SetFlag(bool v) { FFlag = v; }
  std::int64_t Kind() const { return FKind; }
  void SetKind(std::int64_t v) { FKind = v; }
  std::int64_t Days() const { return FDays; }
  void SetDays(std::int64_t v) { FDays = v; }
  double Ratio() const { return FRatio; }
  void SetRatio(double v) { FRatio = v; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view v) { FCaption = v; }
  const std::string& Handler() const { return FHandler; }
  void SetHandler(std::string_view v) { FHandler = v; }
  TCollection* Items() const { return &FItems; }
  TComponent* Partner() const { return FPartner; }
  void SetPartner(TComponent* v) { FPartner = v; }

 protected:
  // FPartner is a plain reference that the form does not own; it is cleared here when its target
  // is announced as removed.
  void Notification(TComponent* c, TOperation op) override {
    if (op == opRemove && c == FPartner) FPartner = nullptr;
  }

 private:
  std::int64_t FNumber = 0;
  bool FFlag = true;
  std::int64_t FKind = 0;
  std::int64_t FDays = 0;
  double FRatio = 0;
  std::string FCaption;
  std::string FHandler;
  // Mutable because the const getter Items hands out a non-const pointer.
  mutable TOwnedCollection FItems{this, TCollection::ItemClassOf<TFuzzItem>()};
  TComponent* FPartner = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view binary(reinterpret_cast<const char*>(data), size);
  try {
    // The text is discarded; only how the call ends matters. An exception of another type escapes
    // and stops the fuzzer. After a read error the object reader below still gets the same bytes.
    ObjectBinaryToText(binary);
  } catch (const EReadError&) {
  }
  TComponentClasses classes;
  classes.Register<TFuzzForm>("TForm1");
  TFuzzForm form(nullptr);
  try {
    BinaryToComponent(binary, form, &classes);
  } catch (const EReadError&) {
    // A failed read can leave the form half filled, so it is not written.
    return 0;
  }
  // From here on nothing is caught: an exception while writing or rereading counts as a failure.
  const std::string again = ComponentToBinary(form);
  TFuzzForm copy(nullptr);
  BinaryToComponent(again, copy, &classes);
  // Compares the two written streams, not the input, which may encode the same state differently:
  // Extra holding integer 5 comes out as Number 5.
  if (ComponentToBinary(copy) != again) std::abort();
  return 0;
}
