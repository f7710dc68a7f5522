// Checking and sorting the arguments of orbsched.
#include "cli/CommandLine.h"

#include <array>
#include <charconv>
#include <utility>

#include "cli/CommandError.h"
#include "cli/NowStamp.h"
#include "cli/Suggest.h"
#include "toolkit/Exceptions.h"

namespace orb {

namespace {

// Turns the arguments of orbsched into a TCommandLine, or throws an ECommandError that names the
// offending argument. ParseCommandLine deals with an empty list, help and version itself, looks up
// the first argument in kCommands and hands the rest to a TRunArgs, whichever command it is. Parse
// walks the arguments by FPos, which Value also moves when an option takes the next argument as
// its value. Each option fills its slot in TRunOptions at once, and the rules that span several
// options are checked at the end, so the options may come in any order.
bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

// Reads the arguments of `run` one by one.
class TRunArgs {
 public:
  TRunArgs(TCommandAction action, std::span<const std::string_view> args)
      : FAction(action), FArgs(args) {}

  TCommandLine Parse() {
    TCommandLine line;
    line.Action = FAction;
    for (FPos = 0; FPos < FArgs.size(); ++FPos) {
      // Help after a command discards what was read before it, as long as none of that failed. It
      // is not seen when an option took it as its value: in --file --help the file is named
      // --help.
      if (IsHelp(FArgs[FPos])) return TCommandLine{};
      ParseOne(FArgs[FPos], line.Run);
    }
    CheckCombination(line.Run);
    return line;
  }

 private:
  void ParseOne(std::string_view arg, TRunOptions& run) {
    std::string_view name = arg;
    std::optional<std::string_view> inlineValue;
    if (arg.starts_with("--")) {
      // Cut at the first '=', so --rrule=FREQ=DAILY gives the name --rrule and the value
      // FREQ=DAILY. KEY=VALUE and single-dash arguments stay whole here.
      if (const auto eq = arg.find('='); eq != std::string_view::npos) {
        name = arg.substr(0, eq);
        inlineValue = arg.substr(eq + 1);
      }
    }
    // Tested before the value is read: describe --max=0 is refused as an option of run, not for
    // its number.
    if (IsRunOnly(name) && FAction != TCommandAction::Run)
      throw ECommandError(std::string(name), "is an option of run only");
    if (name == "--from-start") return Flag(name, inlineValue, run.StartToday);
    if (name == "--no-missed") return Flag(name, inlineValue, run.CountMissed);
    if (name == "--now") return Once(name, run.Now, ParseNow(Value(name, inlineValue)));
    if (name == "--zone") return Once(name, run.Zone, ParseZone(Value(name, inlineValue)));
    if (name == "--max") return Once(name, run.Max, ParseMax(Value(name, inlineValue)));
    if (name == "--format") return FormatOnce(ParseFormat(Value(name, inlineValue)), run);
    if (name == "--rrule") return Once(name, run.RRule, NonEmpty(name, Value(name, inlineValue)));
    if (name == "--calendar")
      return Once(name, run.Calendar, NonEmpty(name, Value(name, inlineValue)));
    if (name == "--cron") return Once(name, run.Cron, NonEmpty(name, Value(name, inlineValue)));
    if (name == "--file") return Once(name, run.File, NonEmpty(name, Value(name, inlineValue)));
    // Once deduces T from both the slot and the value, so the view must become a std::string
    // first. Unlike for --file, an empty value is let through.
    if (name == "--item") return Once(name, run.Item, std::string(Value(name, inlineValue)));
    if (arg.starts_with("-"))
      throw ECommandError(std::string(name), "unknown option" + DidYouMean(name, kOptions));
    run.Values.push_back(ParseAssignment(arg));
  }

  static bool IsRunOnly(std::string_view name) {
    return name == "--from-start" || name == "--no-missed" || name == "--max" || name == "--format";
  }

  // Format is a plain value, not an optional, so Once could not tell whether it was set;
  // FFormatGiven remembers it.
  void FormatOnce(TOutputFormat format, TRunOptions& run) {
    if (FFormatGiven) throw ECommandError("--format", "given more than once");
    FFormatGiven = true;
    run.Format = format;
  }

  static TOutputFormat ParseFormat(std::string_view text) {
    if (const auto format = OutputFormatFromName(text)) return *format;
    throw ECommandError("--format", "\"" + std::string(text) +
                                        "\" is no output form; expected text, iso or json" +
                                        DidYouMean(text, OutputFormatNames));
  }

  static void Flag(std::string_view name, std::optional<std::string_view> inlineValue,
                   bool& cleared) {
    if (inlineValue) throw ECommandError(std::string(name), "takes no value");
    cleared = false;
  }

  template <class T>
  static void Once(std::string_view name, std::optional<T>& slot, T value) {
    if (slot) throw ECommandError(std::string(name), "given more than once");
    slot = std::move(value);
  }

  // The option's value: after '=' in the same argument, or the next argument.
  std::string_view Value(std::string_view name, std::optional<std::string_view> inlineValue) {
    if (inlineValue) return *inlineValue;
    if (FPos + 1 >= FArgs.size()) throw ECommandError(std::string(name), "needs a value");
    // Moving FPos makes the loop in Parse pass over the value. The argument is taken whatever it
    // looks like, so --max --format tries to read --format as the number.
    return FArgs[++FPos];
  }

  static std::string NonEmpty(std::string_view name, std::string_view value) {
    if (value.empty()) throw ECommandError(std::string(name), "needs a value");
    return std::string(value);
  }

  static TDateTime ParseNow(std::string_view text) {
    try {
      return ParseNowStamp(text);
    } catch (const Exception& e) {
      // Thrown again under the option's name, so that it reads like the errors of the other
      // options.
      throw ECommandError("--now", e.Message());
    }
  }

  // A zone of the tz database by its exact name; the empty name is local time.
  static TTimeZone ParseZone(std::string_view text) {
    if (const std::optional<TTimeZone> zone = TTimeZone::Find(text)) return *zone;
    throw ECommandError("--zone", "\"" + std::string(text) +
                                      "\" is no time zone of the tz database (such as "
                                      "Europe/Berlin; empty for local time)");
  }

  static std::uint64_t ParseMax(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts neither a leading blank nor a sign here and stops at the first character
    // that is no digit, so 12x fails on the end test. A number beyond 64 bits fails on ec, and 0
    // has a test of its own.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value == 0)
      throw ECommandError("--max",
                          "\"" + std::string(text) + "\" is not a whole number of 1 or more");
    return value;
  }

  static TValueAssignment ParseAssignment(std::string_view arg) {
    // Only the first '=' separates: A=B=C has the key A and the value B=C. An empty value is kept.
    const auto eq = arg.find('=');
    if (eq == std::string_view::npos)
      throw ECommandError(std::string(arg), "expected KEY=VALUE or an option");
    if (eq == 0) throw ECommandError(std::string(arg), "the key is missing before '='");
    return {std::string(arg.substr(0, eq)), std::string(arg.substr(eq + 1))};
  }

  // One source of the schedule: KEY=VALUE, --file, --rrule, --calendar or --cron.
  static void CheckCombination(const TRunOptions& run) {
    const std::pair<const char*, bool> sources[] = {{"--file", run.File.has_value()},
                                                    {"--rrule", run.RRule.has_value()},
                                                    {"--calendar", run.Calendar.has_value()},
                                                    {"--cron", run.Cron.has_value()}};
    // The source found so far. The table's order, not the command line's, decides the wording:
    // --cron X --file Y reports that --cron cannot be combined with --file. A KEY=VALUE beside any
    // of the four is reported before that, under its own key.
    const char* given = nullptr;
    for (const auto& [name, present] : sources) {
      if (!present) continue;
      if (!run.Values.empty())
        throw ECommandError(run.Values.front().Key,
                            std::string("KEY=VALUE cannot be combined with ") + name);
      if (given) throw ECommandError(name, std::string("cannot be combined with ") + given);
      given = name;
    }
    if (run.Item && !run.File) throw ECommandError("--item", "needs --file");
  }

  // Used for suggestions only; ParseOne compares the names itself, so a new option must be entered
  // in both places.
  static constexpr std::string_view kOptions[] = {
      "--now",  "--zone", "--from-start", "--no-missed", "--max",  "--format",
      "--file", "--item", "--rrule",      "--calendar",  "--cron", "--help"};

  TCommandAction FAction;
  std::span<const std::string_view> FArgs;
  std::size_t FPos = 0;
  bool FFormatGiven = false;
};

struct TCommandName {
  std::string_view Name;
  TCommandAction Action;
};

constexpr TCommandName kCommands[] = {
    {"run", TCommandAction::Run},     {"describe", TCommandAction::Describe},
    {"rrule", TCommandAction::RRule}, {"calendar", TCommandAction::Calendar},
    {"cron", TCommandAction::Cron},
};

// Derived from kCommands at compile time, so a command added there is offered as a suggestion too.
constexpr auto kCommandNames = [] {
  std::array<std::string_view, std::size(kCommands)> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kCommands[i].Name;
  return names;
}();

}  // namespace

TCommandLine ParseCommandLine(std::span<const std::string_view> args) {
  if (args.empty()) throw ECommandError("command", "missing; try orbsched --help");
  if (IsHelp(args.front())) {
    if (args.size() > 1) throw ECommandError(std::string(args[1]), "--help takes no arguments");
    return TCommandLine{};
  }
  if (args.front() == "--version") {
    if (args.size() > 1) throw ECommandError(std::string(args[1]), "--version takes no arguments");
    return TCommandLine{TCommandAction::Version, {}};
  }
  for (const TCommandName& command : kCommands)
    if (args.front() == command.Name) return TRunArgs(command.Action, args.subspan(1)).Parse();
  const std::string suggestion = DidYouMean(args.front(), kCommandNames);
  // Without a suggestion the message points to --help instead.
  throw ECommandError(
      std::string(args.front()),
      "unknown command" + (suggestion.empty() ? "; try orbsched --help" : suggestion));
}

}  // namespace orb
