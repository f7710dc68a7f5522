// Finding an event item in a form file and taking its schedule.
//
// The file is the text form of a component stream, such as the test application writes. Its
// objects are walked one by one, each read by the toolkit's reader into a stand-in object that
// takes any class and lives only while that object is read; each collection met in any of them
// is read as event items into a collection of its own that lives while it is read. The items
// hold only what an event item streams (no schedule thread is involved), and each is looked at
// and dropped as soon as it is read. So nothing is kept of an object, a collection or an item
// once it is read, and reading costs little more than the file itself (its text and its
// binary form), however many of them it holds. The read ends with the collection that holds
// the item asked for. A form too large for the memory at hand is refused.
#include "cli/ScheduleFromFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "cli/CommandError.h"
#include "events/RynEventItemValues.h"
#include "toolkit/Component.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/StreamValues.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A form file is a few kilobytes; anything this large is not one, and an endless source such
// as /dev/zero must not fill the memory.
constexpr std::size_t MaxFormFileSize = 64u << 20;

constexpr const char* OutOfMemory = "too large for the memory at hand";

// The path "-" stands for standard input.
constexpr std::string_view StandardInputPath = "-";

std::string SourceName(const std::string& path) {
  return path == StandardInputPath ? "standard input" : path;
}

std::string ReadWholeFile(const std::string& path) {
  errno = 0;
  const bool standardInput = path == StandardInputPath;
  std::unique_ptr<std::FILE, TFileCloser> file(standardInput ? nullptr
                                                             : std::fopen(path.c_str(), "rb"));
  std::FILE* source = standardInput ? stdin : file.get();
  if (!source) throw ECommandError(path, std::strerror(errno));
  std::string content;
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, source)) > 0) {
    if (content.size() + got > MaxFormFileSize)
      throw ECommandError(SourceName(path), "larger than 64 MiB, which no form file is");
    content.append(buffer, got);
  }
  if (std::ferror(source)) throw ECommandError(SourceName(path), std::strerror(errno));
  return content;
}

// The item asked for (the first one, or the first whose Name is `Name`) and, once met, its
// schedule.
struct TItemSearch {
  const std::optional<std::string>& Name;
  TIntfPtr<IOrbSchedule> Found;

  void Consider(const TRynEventItemValues& item) {
    if (!Found && (!Name || item.Name() == *Name)) Found = item.Schedule();
  }
};

// Ends the read once the collection that holds the item is read.
struct TItemFound {};

// A value the schedule refused, named by its key.
class EValueRefused : public Exception {
  using Exception::Exception;
};

// An item of a searched collection. The reader's errors keep their own words; any other
// failure of a value is told with the key it was read for.
class TSearchedItem : public TRynEventItemValues {
 public:
  using TRynEventItemValues::TRynEventItemValues;

  void DefineProperties(TFiler& filer) override {
    const auto* reader = dynamic_cast<const TReader*>(&filer);
    try {
      TRynEventItemValues::DefineProperties(filer);
    } catch (const EFilerError&) {
      throw;
    } catch (const Exception& e) {
      if (!reader || reader->PropName().empty()) throw;
      throw EValueRefused(std::string(reader->PropName()) + ": " + e.Message());
    }
  }
};

// A collection of the form, read as event items. An item is complete when the next one is
// added: it is then looked at and dropped, so the collection holds at most two items.
class TSearchedCollection : public TOwnedCollection {
 public:
  TSearchedCollection(TPersistent* owner, TItemSearch& search)
      : TOwnedCollection(owner, ItemClassOf<TSearchedItem>()), FSearch(search) {}

  // After the read: the last item too.
  void Finish() {
    while (Count() > 0) DropFirst();
  }

 protected:
  void Notify(TCollectionItem* item, TCollectionNotification action) override {
    TOwnedCollection::Notify(item, action);
    if (action == cnAdded && Count() > 1) DropFirst();
  }

 private:
  void DropFirst() {
    FSearch.Consider(static_cast<const TSearchedItem&>(*Items(0)));
    Delete(0);
  }

  TItemSearch& FSearch;
};

// An object of the form, of whatever class, while it is read: every value it holds is
// skipped, except that a collection is searched.
class TFormObject : public TComponent {
 public:
  TFormObject(TItemSearch& search, std::string_view className)
      : TComponent(nullptr), FSearch(search), FClassName(className) {}

  std::string_view ClassName() const override { return FClassName; }
  // None published: every value comes to DefineProperties by its name.
  const TPublishedProperties& Properties() const override { return TPersistent::ClassProperties(); }

  void DefineProperties(TFiler& filer) override {
    const auto* reader = dynamic_cast<const TReader*>(&filer);
    if (!reader) return;
    filer.DefineProperty(
        reader->PropName(), [this](TReader& r) { ReadValue(r); }, nullptr, false);
  }

 private:
  // A collection of its own for each one met, which goes once it is read.
  void ReadValue(TReader& reader) {
    if (reader.NextValue() != TValueType::vaCollection) return reader.SkipValue();
    TSearchedCollection collection(this, FSearch);
    reader.ReadCollection(collection);
    collection.Finish();
    if (FSearch.Found) throw TItemFound{};
  }

  TItemSearch& FSearch;
  std::string FClassName;
};

// An object, its values and the objects nested in it, each dropped once read.
void SearchObject(TReader& reader, TItemSearch& search, int depth) {
  TBinaryObjectReader& driver = reader.Driver();
  if (depth > MaxStreamNesting) {
    driver.Fail(Format("Objects nested more than %d levels deep", MaxStreamNesting));
  }
  {
    TFormObject object(search, driver.ReadObjectHeader().ClassName);
    reader.ReadProperties(object);
  }
  while (!reader.EndOfList()) SearchObject(reader, search, depth + 1);
  driver.ReadEndOfList();
}

TIntfPtr<IOrbSchedule> SearchItem(std::string_view binary, const std::optional<std::string>& name) {
  TItemSearch search{name, nullptr};
  TReader reader(binary);
  try {
    reader.Driver().ReadSignature();
    SearchObject(reader, search, 0);
  } catch (const TItemFound&) {
  }
  return search.Found;
}

}  // namespace

TIntfPtr<IOrbSchedule> ScheduleFromFormText(std::string_view text, const std::string& subject,
                                            const std::optional<std::string>& item) {
  TIntfPtr<IOrbSchedule> schedule;
  try {
    schedule = SearchItem(ObjectTextToBinary(text), item);
  } catch (const Exception& e) {
    throw ECommandError(subject, e.Message());
  } catch (const std::bad_alloc&) {
    throw ECommandError(subject, OutOfMemory);
  }
  if (!schedule)
    throw ECommandError(subject, item ? "no event item named '" + *item + "'" : "no event item");
  return schedule;
}

TIntfPtr<IOrbSchedule> ScheduleFromFile(const std::string& path,
                                        const std::optional<std::string>& item) {
  std::string text;
  try {
    text = ReadWholeFile(path);
  } catch (const std::bad_alloc&) {
    throw ECommandError(SourceName(path), OutOfMemory);
  }
  return ScheduleFromFormText(text, SourceName(path), item);
}

}  // namespace orb
