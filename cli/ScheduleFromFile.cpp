// Finding an event item in a form file and taking its schedule.
//
// The file is the text form of a component stream, such as the test application writes. Its
// objects and their properties are walked in stream order; every collection met is read as
// a collection of event items (each item's values go through the items' own stream hook),
// until one holds the item asked for.
#include "cli/ScheduleFromFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "cli/CommandError.h"
#include "events/RynEventCollection.h"
#include "events/RynScheduleThread.h"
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

// The item asked for: the first one, or the first whose Name is `name`.
TRynEventCollectionItem* FindItem(const TRynEventCollection& events,
                                  const std::optional<std::string>& name) {
  for (int i = 0; i < events.Count(); ++i)
    if (!name || events.Items(i)->Name() == *name) return events.Items(i);
  return nullptr;
}

class TItemSearch {
 public:
  TItemSearch(std::string_view binary, const std::optional<std::string>& name)
      : FReader(binary), FName(name) {}

  TIntfPtr<IOrbSchedule> Run() {
    FReader.Driver().ReadSignature();
    return SearchObject(1);
  }

  const TReader& Reader() const { return FReader; }

 private:
  // One object: its properties, then the objects nested in it.
  TIntfPtr<IOrbSchedule> SearchObject(int depth) {
    TBinaryObjectReader& driver = FReader.Driver();
    if (depth > MaxStreamNesting) driver.Fail("Objects nested too deep");
    driver.ReadObjectHeader();
    while (!driver.EndOfList()) {
      driver.ReadStr();
      if (driver.NextValue() != TValueType::vaCollection) {
        driver.SkipValue();
      } else if (TIntfPtr<IOrbSchedule> found = SearchCollection()) {
        return found;
      }
    }
    driver.ReadEndOfList();
    while (!driver.EndOfList())
      if (TIntfPtr<IOrbSchedule> found = SearchObject(depth + 1)) return found;
    driver.ReadEndOfList();
    return nullptr;
  }

  // The reader tells collections apart by address, so each one read stays alive as long as
  // the reader: a new one in the place of a freed one would read as the same collection twice.
  TIntfPtr<IOrbSchedule> SearchCollection() {
    TRynEventCollection& events =
        *FCollections.emplace_back(std::make_unique<TRynEventCollection>(nullptr));
    FReader.ReadCollection(events);
    TRynEventCollectionItem* item = FindItem(events, FName);
    return item ? item->Schedule() : nullptr;
  }

  std::vector<std::unique_ptr<TRynEventCollection>> FCollections;
  TReader FReader;
  const std::optional<std::string>& FName;
};

// Event items take the schedule thread's lock, which creates the (suspended) thread; it is
// finished once the last item is gone.
struct TScheduleThreadFinisher {
  ~TScheduleThreadFinisher() { FinishScheduleThread(); }
};

TIntfPtr<IOrbSchedule> SearchItem(const std::string& binary, const std::string& path,
                                  const std::optional<std::string>& name) {
  TItemSearch search(binary, name);
  try {
    return search.Run();
  } catch (const EReadError& e) {
    throw ECommandError(path, e.Message());
  } catch (const Exception& e) {
    // A value the schedule refused: say which one.
    const std::string_view key = search.Reader().PropName();
    throw ECommandError(path, key.empty() ? e.Message() : std::string(key) + ": " + e.Message());
  }
}

}  // namespace

TIntfPtr<IOrbSchedule> ScheduleFromFile(const std::string& path,
                                        const std::optional<std::string>& item) {
  const std::string name = SourceName(path);
  std::string binary;
  try {
    binary = ObjectTextToBinary(ReadWholeFile(path));
  } catch (const EParserError& e) {
    throw ECommandError(name, e.Message());
  }
  TIntfPtr<IOrbSchedule> schedule;
  {
    TScheduleThreadFinisher finisher;
    schedule = SearchItem(binary, name, item);
  }
  if (!schedule)
    throw ECommandError(name, item ? "no event item named '" + *item + "'" : "no event item");
  return schedule;
}

}  // namespace orb
