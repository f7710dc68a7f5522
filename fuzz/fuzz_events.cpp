// The events reader on arbitrary text: a form whose collection holds event items, each with
// its schedule's values. Only the errors the reader, the converter and the schedule's
// setters raise may come out. Each item's schedule then gives up to 16 events, and what was
// read writes again, reads back and writes the same text. (A name whose bytes are not UTF-8
// is written as the codes of its bytes, which read back as characters: such a text settles
// after one more round.)
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "events/RynEventCollection.h"
#include "toolkit/Component.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/PublishedProperties.h"
#include "toolkit/SysUtils.h"

using namespace orb;

namespace {

class TFuzzEventForm : public TComponent {
 public:
  TFuzzEventForm() : TComponent(nullptr) {}
  std::string_view ClassName() const override { return "TForm1"; }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  static const TPublishedProperties& ClassProperties() {
    using P = TPublished<TFuzzEventForm>;
    static const TPublishedProperties props(&TComponent::ClassProperties(),
                                            {P::Collection<&TFuzzEventForm::Events>("coll")});
    return props;
  }
  TRynEventCollection* Events() const { return FEvents.get(); }

 private:
  std::unique_ptr<TRynEventCollection> FEvents = std::make_unique<TRynEventCollection>(this);
};

constexpr int EventsPerItem = 16;

// As the test run goes: from the schedule's start, while the events lie on day 1 or later
// (from an earlier moment the first step would count every event since the start).
void RunEvents(IOrbSchedule& schedule) {
  schedule.Reset();
  TTimeStamp event = schedule.NextEventAfter(schedule.StartDate(), true);
  for (int i = 1; i < EventsPerItem && event.Date > 0; ++i) event = schedule.NextEvent(true);
}

std::string FormText(TFuzzEventForm& form) {
  return ObjectBinaryToText(ComponentToBinary(form));
}

// The text of a new form that has read `text`.
std::string ReadBack(const std::string& text) {
  TFuzzEventForm copy;
  BinaryToComponent(ObjectTextToBinary(text), copy);
  return FormText(copy);
}

bool NamesAreUtf8(const TFuzzEventForm& form) {
  for (int i = 0; i < form.Events()->Count(); ++i)
    if (!IsValidUtf8(form.Events()->Items(i)->Name())) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TFuzzEventForm form;
  try {
    BinaryToComponent(ObjectTextToBinary(text), form);
  } catch (const Exception&) {
    return 0;
  }
  const std::string written = FormText(form);
  for (int i = 0; i < form.Events()->Count(); ++i) {
    try {
      RunEvents(*form.Events()->Items(i)->Schedule());
    } catch (const Exception&) {
      // A schedule the setters took may still refuse to run (no day in range, ...).
    }
  }
  const std::string again = ReadBack(written);
  if (again != written && (NamesAreUtf8(form) || ReadBack(again) != again)) std::abort();
  return 0;
}
