// Finding an event item in a form file and taking its schedule.
//
// The file is the text form of a component stream, such as the test application writes. The
// toolkit's reader reads it into a stand-in for the form: a root component that takes any
// class, owns one object for each object of the form and, for each collection met in any of
// them, an event collection of its own. The items of those collections hold only what an
// event item streams (no schedule thread is involved), and each is looked at and dropped as
// soon as it is read, so reading costs little more than the file itself, however many items
// it holds. The read ends with the collection that holds the item asked for.
#include "cli/ScheduleFromFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "cli/CommandError.h"
#include "events/RynEventItemValues.h"
#include "toolkit/Component.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/StreamValues.h"

namespace orb {

namespace {

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A form file is a few kilobytes; anything this large is not one, and an endless source such
// as /dev/zero must not fill the memory.
constexpr std::size_t MaxFormFileSize = 64u << 20;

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

// An object of the form, of whatever class: every value it holds is skipped, except that a
// collection is searched. The root owns every object and, through them, every collection, so
// no two collections of one read share an address.
class TFormObject : public TComponent {
 public:
  TFormObject(TComponent* owner, TItemSearch& search, std::string className)
      : TComponent(owner), FSearch(search), FClassName(std::move(className)) {}

  std::string_view ClassName() const override { return FClassName; }
  // None published: every value comes to DefineProperties by its name.
  const TPublishedProperties& Properties() const override { return TPersistent::ClassProperties(); }

  void DefineProperties(TFiler& filer) override {
    const auto* reader = dynamic_cast<const TReader*>(&filer);
    if (!reader) return;
    filer.DefineProperty(
        reader->PropName(), [this](TReader& r) { ReadValue(r); }, nullptr, false);
  }

  // The objects nested in the form: of any class, owned by the root.
  static TComponent* CreateNested(TComponent* root) {
    auto& form = static_cast<TFormObject&>(*root);
    return new TFormObject(root, form.FSearch, std::string());
  }

 private:
  void ReadValue(TReader& reader) {
    if (reader.NextValue() != TValueType::vaCollection) return reader.SkipValue();
    FCollections.push_back(std::make_unique<TSearchedCollection>(this, FSearch));
    reader.ReadCollection(*FCollections.back());
    FCollections.back()->Finish();
    if (FSearch.Found) throw TItemFound{};
  }

  TItemSearch& FSearch;
  std::string FClassName;
  std::vector<std::unique_ptr<TSearchedCollection>> FCollections;
};

// The class of the stream's root object, which the stand-in takes on.
std::string RootClassName(std::string_view binary) {
  TBinaryObjectReader header(binary);
  header.ReadSignature();
  return std::string(header.ReadObjectHeader().ClassName);
}

TIntfPtr<IOrbSchedule> SearchItem(std::string_view binary, const std::optional<std::string>& name) {
  TItemSearch search{name, nullptr};
  TFormObject form(nullptr, search, RootClassName(binary));
  TComponentClasses classes;
  classes.RegisterOthers(&TFormObject::CreateNested);
  try {
    BinaryToComponent(binary, form, &classes);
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
  }
  if (!schedule)
    throw ECommandError(subject, item ? "no event item named '" + *item + "'" : "no event item");
  return schedule;
}

TIntfPtr<IOrbSchedule> ScheduleFromFile(const std::string& path,
                                        const std::optional<std::string>& item) {
  return ScheduleFromFormText(ReadWholeFile(path), SourceName(path), item);
}

}  // namespace orb
