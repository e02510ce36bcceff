#include "support/journal_model.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include "books/book_parts.h"
#include "books/book_state.h"
#include "books/book_tables.h"
#include "books/journal_engine.h"
#include "books/journal_entries.h"
#include "books/journal_line.h"
#include "books/voucher_no_file.h"
#include "common/errors.h"
#include "platform/code_page.h"
#include "platform/text_file.h"
#include "support/file_faults.h"
#include "support/recording_file_probe.h"

namespace ledgerdesk::testing {
namespace {

// What the book must hold: the cells of the entry each number's row holds
// (each entry told by the tag in its description), in the journal's cells
// and in its file alike; the number file's line; the entry numbers and the
// marker.
struct Model {
  std::map<int, std::vector<std::string>> entries;
  std::optional<std::string> numberFile;
  EntryNumbers numbers;
  CorrectionMark mark = CorrectionMark::None;

  bool Holds(int row) const { return entries.contains(row); }
  int AfterLastEntry() const { return entries.empty() ? 1 : entries.rbegin()->first + 1; }
};

// A number as the journal screens read a shown number: none for anything
// but plain digits (the model only ever shows digits or nothing).
std::optional<int> DigitsOf(std::string_view text) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != text.npos) {
    return std::nullopt;
  }
  return std::stoi(std::string(text));
}

// How a write is made to fail.
enum class Fault { None, JournalWrite, NumberWrite, Unconfirmed };

const char* NameOf(Fault fault) {
  switch (fault) {
    case Fault::None: return "";
    case Fault::JournalWrite: return " [journal write fails]";
    case Fault::NumberWrite: return " [number write fails]";
    case Fault::Unconfirmed: return " [flush unconfirmed]";
  }
  return "";
}

// Runs `body` with the fault in place.
template <typename Body>
void WithFault(Fault fault, const JournalFiles& files, Body body) {
  if (fault == Fault::JournalWrite) {
    const FailingWrite failing(files.journal);
    body();
  } else if (fault == Fault::NumberWrite) {
    const FailingWrite failing(files.voucherNo);
    body();
  } else if (fault == Fault::Unconfirmed) {
    RecordingFileProbe probe;
    probe.failing = FileProbe::Synced::FolderEntries;
    body();
  } else {
    body();
  }
}

class Run {
 public:
  Run(Book book, const std::filesystem::path& folder, ModelChoices& choices)
      : book_(book),
        taxed_(!PartsOf(book).correctsThroughRegistration),
        layout_(PartsOf(book).journal),
        files_{folder / "journal.txt", folder / "number.txt"},
        in_(choices) {
    std::filesystem::create_directories(folder);
  }

  JournalModelRun Go(int maxSteps) {
    try {
      Start();
      Check(true);
      for (int step = 0; step < maxSteps && result_.Held() && !in_.RanOut(); ++step) {
        ++result_.steps;
        Step();
        if (result_.Held()) Check(false);
      }
      if (result_.Held()) Check(true);
    } catch (const std::exception& error) {
      Broke(std::string("unexpected error: ") + error.what());
    }
    result_.operations = log_.str();
    return result_;
  }

 private:
  JournalEngine Engine() { return JournalEngine(*state_, files_); }

  void Broke(const std::string& what) {
    if (result_.Held()) result_.broken = what;
  }
  void Expect(bool holds, const std::string& what) {
    if (!holds) Broke(what);
  }

  // --- the files and the book as it starts ---

  void WriteNumberFile(const std::optional<std::string>& number) {
    if (number) {
      ReplaceFileBytes(files_.voucherNo, *number + "\r\n");
    } else {
      std::filesystem::remove(files_.voucherNo);
    }
    model_.numberFile = number;
    RememberNumberFile();
  }

  void RememberNumberFile() {
    if (std::find(numberFiles_.begin(), numberFiles_.end(), model_.numberFile) == numberFiles_.end())
      numberFiles_.push_back(model_.numberFile);
  }

  void Start() {
    std::map<int, std::string> rows;
    std::optional<std::string> number;
    const int k = 1 + in_.Below(8);
    switch (in_.Below(6)) {
      case 0: break;
      case 1: number = "1"; break;
      case 2:
        for (int row = 1; row <= k; ++row) rows[row] = "s" + std::to_string(row);
        number = std::to_string(k + 1);
        break;
      case 3:  // the number file lags behind the journal
        for (int row = 1; row <= k; ++row) rows[row] = "s" + std::to_string(row);
        number = std::to_string(1 + in_.Below(k));
        break;
      case 4:  // a book all but full
        for (int row = 1; row <= 3; ++row) rows[row] = "s" + std::to_string(row);
        for (int row = kLastVoucherNo - k; row < kLastVoucherNo; ++row)
          rows[row] = "s" + std::to_string(row);
        number = std::to_string(kLastVoucherNo);
        break;
      default:  // the full book's number over an empty last row (a cut)
        for (int row = kLastVoucherNo - k; row < kLastVoucherNo; ++row)
          rows[row] = "s" + std::to_string(row);
        number = std::to_string(kLastVoucherNo + 1);
        break;
    }
    log_ << (taxed_ ? "taxed" : "plain") << " book, entries";
    for (const auto& [row, tag] : rows) log_ << ' ' << row;
    log_ << ", number file " << number.value_or("missing") << '\n';

    // The file holds the entries as SaveGridFile writes them.
    model_.entries.clear();
    for (const auto& [row, tag] : rows) {
      model_.entries[row] = CellsOf(row, {"101", "100", "700", "1000", tag}, {});
    }
    ReplaceFileBytes(files_.journal, Utf8ToCp932(ModelFileText()));
    WriteNumberFile(number);
    Reopen();
  }

  // A fresh state reading the files, as the start screen and the menu open
  // the book. The old state goes first, so that its memory is taken again
  // rather than new memory mapped for each.
  void Reopen() {
    state_.reset();
    state_ = std::make_unique<BookState>(book_);
    const std::string number = ReadVoucherNo(files_.voucherNo);
    state_->numbers.Set({number, number, std::nullopt});
    model_.numbers = {number, number, std::nullopt};
    model_.mark = CorrectionMark::None;
    Load();
  }

  void Load() {
    const Answer<> loaded = Engine().Load();
    Expect(loaded.IsDone(), "the journal did not load: " + loaded.Words());
    // The full book's number over an empty last row: the next new number is
    // the one after the last entry.
    EntryNumbers& numbers = model_.numbers;
    if (numbers.next && DigitsOf(*numbers.next) == kLastVoucherNo + 1 &&
        !model_.Holds(kLastVoucherNo)) {
      const std::string free = std::to_string(model_.AfterLastEntry());
      if (numbers.shown == *numbers.next) numbers.shown = free;
      numbers.next = free;
    }
  }

  // --- the operations ---

  // The cells a line is written as: which cells a line makes is the
  // engine's (JournalRowCells), where they go is the model's.
  std::vector<std::string> CellsOf(int row, const LineAsTyped& typed, const LineClasses& classes) {
    // The account tables stay as a book starts with them.
    const AccountChart chart(book_, tables_.openingBalances, tables_.plAccounts);
    return JournalRowCells(layout_, row, ReadJournalLine(typed), chart, classes);
  }

  LineAsTyped NextLine(bool& valid) {
    static const char* const kCodes[] = {"100", "110", "700", "810", "999"};
    LineAsTyped typed{std::to_string(101 + in_.Below(1131)), kCodes[in_.Below(5)],
                      kCodes[in_.Below(5)], std::to_string(1 + in_.Below(250) * 997),
                      "t" + std::to_string(++serial_)};
    valid = true;
    switch (in_.Below(16)) {
      case 0: typed.amount = "1x"; valid = false; break;
      case 1: typed.debitCode = "99999"; valid = false; break;  // beyond 16 bits
      default: break;
    }
    return typed;
  }

  LineClasses Classes() {
    static const char* const kClasses[] = {"課税", "非課税", "不課税", ""};
    if (!taxed_) return {};
    return {kClasses[in_.Below(4)], kClasses[in_.Below(4)]};
  }

  Fault PickFault() {
    switch (in_.Below(12)) {
      case 0: return Fault::JournalWrite;
      case 1: return Fault::NumberWrite;
      case 2: return Fault::Unconfirmed;
      default: return Fault::None;
    }
  }

  void Step() {
    const int pick = in_.Below(20);
    if (pick < 8) return Register();
    if (pick < 11) return Recall();
    if (pick < 13) return Correct();
    if (pick < 15) return Leave();
    if (pick < 16) return Save();
    if (pick < 18) {
      log_ << "reopen\n";
      return Reopen();
    }
    return PutNumberBack();
  }

  // A write the model expects: the row and the tag, and the number file's
  // new line if it is written.
  struct Write {
    int row;
    std::vector<std::string> cells;
    std::optional<std::string> number;
  };

  // Whether a write failed as the fault makes it: a number file that fails
  // fails only a write that writes it.
  static bool Fails(Fault fault, const Write& write) {
    return fault == Fault::JournalWrite || (fault == Fault::NumberWrite && write.number);
  }

  // Runs an operation that the model says writes `write` (or nothing, with
  // none): checks that it stored, or was refused or failed with nothing
  // changed. The operation answers none where it already broke the model.
  template <typename Op>
  void Expecting(const std::optional<Write>& write, Fault fault, Op op) {
    touched_ = write ? write->row : 0;
    journalWritten_ = true;
    std::optional<Answer<StoredLine>> stored;
    WithFault(fault, files_, [&] { stored = op(); });
    if (!stored) return;
    const bool refused = !stored->IsDone();
    if (refused) log_ << "  refused: " << stored->Words() << '\n';
    const bool fails = !write || Fails(fault, *write);
    if (fails) {
      Expect(refused, "an operation the model refuses went through");
      return;
    }
    Expect(!refused, "an operation the model allows was refused");
    if (refused) return;
    const int row = (*stored)->row;
    Expect(row == write->row, "stored in row " + std::to_string(row) + ", the model says " +
                                  std::to_string(write->row));
    Expect((stored->Kind() == AnswerKind::DoneButTold) == (fault == Fault::Unconfirmed),
           "an unconfirmed store not told, or a confirmed one told");
    model_.entries[write->row] = write->cells;
    if (write->number) {
      model_.numberFile = write->number;
      RememberNumberFile();
    }
    const std::optional<std::string> next = write->number ? write->number : model_.numbers.next;
    model_.numbers = {next, next.value_or(std::string()), std::nullopt};
    if (model_.mark == CorrectionMark::Pending) model_.mark = CorrectionMark::None;
  }

  void Register() {
    bool valid = false;
    const LineAsTyped typed = NextLine(valid);
    const LineClasses classes = Classes();
    const Fault fault = PickFault();
    log_ << "register " << typed.description << (valid ? "" : " (bad line)") << NameOf(fault)
         << '\n';
    const EntryNumbers numbers = model_.numbers;
    if (numbers.recalled && taxed_) {
      const Answer<Registration> done = Engine().Register(typed, classes);
      Expect(done.IsDone() && done->outcome == Registration::Outcome::RecallGivenUp,
             "a registration with a correction pending was not refused");
      // Nothing is stored; the recall is given up.
      model_.numbers = {numbers.next, std::string(), std::nullopt};
      model_.mark = CorrectionMark::Refused;
      Check(false);
      return;
    }
    std::optional<Write> write;
    std::optional<int> movedOnFrom;
    if (valid && numbers.recalled) {
      const std::optional<int> next = DigitsOf(numbers.next.value_or(std::string()));
      if (numbers.shown == std::to_string(*numbers.recalled) && next) {
        write = Write{*numbers.recalled, CellsOf(*numbers.recalled, typed, classes),
                      std::to_string(*next)};
      }
    } else if (valid) {
      std::optional<int> row = DigitsOf(numbers.shown);
      if (row == kLastVoucherNo + 1 && !model_.Holds(kLastVoucherNo)) row = model_.AfterLastEntry();
      if (row && *row >= 1 && *row <= kLastVoucherNo) {
        if (model_.Holds(*row)) {
          movedOnFrom = row;
        } else {
          write = Write{*row, CellsOf(*row, typed, classes), std::to_string(*row + 1)};
        }
      }
    }
    if (movedOnFrom) {
      touched_ = *movedOnFrom;
      const Answer<Registration> done = Engine().Register(typed, classes);
      const int free = model_.AfterLastEntry();
      Expect(done.IsDone() && done->outcome == Registration::Outcome::MovedOn &&
                 done->taken == *movedOnFrom && done->free == free,
             "a taken number " + std::to_string(*movedOnFrom) + " did not move on to " +
                 std::to_string(free));
      model_.numbers = {std::to_string(free), std::to_string(free), std::nullopt};
      return;
    }
    Expecting(write, fault, [&]() -> std::optional<Answer<StoredLine>> {
      const Answer<Registration> done = Engine().Register(typed, classes);
      if (!done.IsDone()) return Answer<StoredLine>::NotDone(done);
      if (done->outcome != Registration::Outcome::Stored) {
        Broke("a registration the model stores was not stored");
        return std::nullopt;
      }
      if (done.Words().empty()) return Answer<StoredLine>::Done(done->stored);
      return Answer<StoredLine>::DoneButTold(done->stored, done.Words());
    });
  }

  void Correct() {
    if (!taxed_) return Register();  // the plain book corrects through its registration
    bool valid = false;
    const LineAsTyped typed = NextLine(valid);
    const Fault fault = PickFault();
    log_ << "correct " << typed.description << (valid ? "" : " (bad line)") << NameOf(fault)
         << '\n';
    const LineClasses classes = Classes();
    std::optional<Write> write;
    if (valid && model_.numbers.recalled) {
      const int row = *model_.numbers.recalled;
      write = Write{row, CellsOf(row, typed, classes), std::nullopt};
    }
    Expecting(write, fault, [&]() -> std::optional<Answer<StoredLine>> {
      return Engine().Correct(typed, classes);
    });
  }

  void Recall() {
    std::string text;
    switch (in_.Below(6)) {
      case 0: text = "x"; break;
      case 1: text = std::to_string(in_.Below(3) == 0 ? 0 : model_.AfterLastEntry()); break;
      default:
        if (model_.entries.empty()) {
          text = "1";
        } else {
          auto entry = model_.entries.begin();
          std::advance(entry, in_.Below(static_cast<int>(model_.entries.size())));
          text = std::to_string(entry->first);
        }
    }
    log_ << "recall " << text << '\n';
    const std::optional<int> row = DigitsOf(text);
    const bool recalls = row && model_.Holds(*row);
    const Answer<RecalledLine> line = Engine().Recall(text);
    if (!line.IsDone()) {
      Expect(!recalls, "could not recall entry " + text);
      return;
    }
    Expect(recalls, "recalled " + text + ", which holds no entry");
    if (!recalls) return;
    const std::string& tag = model_.entries[*row][static_cast<std::size_t>(layout_.description)];
    Expect(line->row == *row && line->description == tag,
           "recalled " + text + " as " + line->description + ", not " + tag);
    model_.numbers = {model_.numbers.next, std::to_string(*row), *row};
    model_.mark = CorrectionMark::Pending;
  }

  // Leaving the journal screen and coming back through the menu: the plain
  // screen gives a recall up; the journal is loaded again.
  void Leave() {
    log_ << "leave and reload\n";
    if (!taxed_) {
      const bool pending = Engine().GiveUpRecall();
      Expect(pending == model_.numbers.recalled.has_value(), "a recall given up was not pending");
      model_.numbers.shown = model_.numbers.next.value_or(std::string());
      model_.numbers.recalled.reset();
      if (model_.mark == CorrectionMark::Pending) model_.mark = CorrectionMark::None;
    }
    Load();
  }

  void Save() {
    const bool fails = in_.Below(4) == 0;
    log_ << "save" << (fails ? " [journal write fails]" : "") << '\n';
    journalWritten_ = true;
    bool saved = false;
    WithFault(fails ? Fault::JournalWrite : Fault::None, files_,
              [&] { saved = Engine().Save().IsDone(); });
    Expect(saved != fails, "a save failed or went through against the model");
  }

  void PutNumberBack() {
    const auto& copy = numberFiles_[static_cast<std::size_t>(in_.Below(
        static_cast<int>(numberFiles_.size())))];
    log_ << "number file put back to " << copy.value_or("missing") << '\n';
    WriteNumberFile(copy);
  }

  // --- the checks ---

  void Check(bool wholeJournal) {
    const EntryNumbers& numbers = state_->numbers.Get();
    Expect(numbers == model_.numbers,
           "numbers next " + numbers.next.value_or("none") + " shown \"" + numbers.shown +
               "\" recalled " + (numbers.recalled ? std::to_string(*numbers.recalled) : "none") +
               "; the model: next " + model_.numbers.next.value_or("none") + " shown \"" +
               model_.numbers.shown + "\" recalled " +
               (model_.numbers.recalled ? std::to_string(*model_.numbers.recalled) : "none"));
    Expect(state_->correctionMark.Get() == model_.mark, "the correction marker is not the model's");
    const CellTable& journal = state_->journal;
    for (const auto& [row, cells] : model_.entries) {
      const std::span<const std::string> held = journal.RowCells(row);
      const std::string& tag = cells[static_cast<std::size_t>(layout_.description)];
      Expect(std::equal(held.begin(), held.end(), cells.begin(), cells.end()),
             "row " + std::to_string(row) + " holds \"" +
                 held[static_cast<std::size_t>(layout_.description)] + "\", not " + tag);
    }
    if (touched_ > 0 && !model_.Holds(touched_)) {
      Expect(!HoldsEntry(journal, touched_), "row " + std::to_string(touched_) +
                                                 " holds an entry the model does not have");
    }
    touched_ = 0;
    Expect(NumberAfterLastEntry(journal) == model_.AfterLastEntry(),
           "an entry after the model's last");
    if (wholeJournal) {
      for (int row = 1; row <= kLastVoucherNo; ++row) {
        if (HoldsEntry(journal, row) != model_.Holds(row))
          Broke("row " + std::to_string(row) + " against the model");
      }
    }
    const std::optional<std::string> numberFile = ReadFileBytes(files_.voucherNo);
    Expect(numberFile == (model_.numberFile ? std::optional(*model_.numberFile + "\r\n")
                                            : std::nullopt),
           "the number file holds " + numberFile.value_or("nothing") + ", the model " +
               model_.numberFile.value_or("nothing"));
    if (journalWritten_ || wholeJournal) {
      Expect(Cp932ToUtf8(ReadFileBytes(files_.journal).value_or(std::string())) == ModelFileText(),
             "the journal file does not hold the model's entries");
      journalWritten_ = false;
    }
  }

  // The journal file's text as the model has it: every row, the entries'
  // cells and the empty rows, as SaveGridFile writes them.
  std::string ModelFileText() const {
    std::string text;
    text.reserve(static_cast<std::size_t>(kLastVoucherNo) * 12);
    const std::string emptyLine = std::string(static_cast<std::size_t>(layout_.Cols() - 1), '\t') + "\r\n";
    for (int row = 1; row <= kLastVoucherNo; ++row) {
      const auto entry = model_.entries.find(row);
      if (entry == model_.entries.end()) {
        text += emptyLine;
        continue;
      }
      for (std::size_t col = 0; col < entry->second.size(); ++col) {
        if (col > 0) text += '\t';
        text += entry->second[col];
      }
      text += "\r\n";
    }
    return text;
  }

  const Book book_;
  const bool taxed_;
  const JournalLayout& layout_;
  const JournalFiles files_;
  ModelChoices& in_;
  const BookTables tables_{book_};
  std::unique_ptr<BookState> state_;
  Model model_;
  // Every line the number file has held, or none for a missing one.
  std::vector<std::optional<std::string>> numberFiles_;
  std::ostringstream log_;
  JournalModelRun result_;
  int serial_ = 0;
  int touched_ = 0;
  // Whether the journal file may have changed since the last check.
  bool journalWritten_ = false;
};

}  // namespace

std::filesystem::path ModelRunFolder(const std::string& name) {
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path base =
      std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
  return base / name;
}

JournalModelRun RunJournalModel(Book book, const std::filesystem::path& folder,
                                ModelChoices& choices, int maxSteps) {
  return Run(book, folder, choices).Go(maxSteps);
}

}  // namespace ledgerdesk::testing
