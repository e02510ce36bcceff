#pragma once

#include <stdexcept>
#include <string>

namespace ledgerdesk {

// The one family of failures. A handler that "catches any error" catches
// LedgerError (and std::exception as a last resort) at its top and shows its
// message box; nothing below it shows anything. A ProgrammingError passes
// through every such trap.
class LedgerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that does not read as a number: empty, letters, full-width digits...
class NotANumberError : public LedgerError {
 public:
  using LedgerError::LedgerError;
};

// A number outside the range of its target (16 or 32 bits), or a number the
// user typed that names no journal row, month or account line.
class OutOfRangeError : public LedgerError {
 public:
  using LedgerError::LedgerError;
};

// A running sum that leaves the signed 32-bit range, or arithmetic that
// produced no finite result.
class OverflowError : public LedgerError {
 public:
  using LedgerError::LedgerError;
};

// The taxed book's rate file gives no rate to take the tax out with: it is
// missing or empty, its first line is not a number, or 1 + rate <= 0. The
// rate is the user's to set, on the taxed menu.
class TaxRateNotSetError : public LedgerError {
 public:
  using LedgerError::LedgerError;
};

// A file that could not be read or written; what() carries the system's
// description of the error.
class FileError : public LedgerError {
 public:
  using LedgerError::LedgerError;
};

// A file that was replaced, but whose replacement the system could not
// confirm is on the disk: the flush of its folder after the rename failed.
// The new content is the file now, so nothing is to be put back; what() says
// that it was stored.
class UnconfirmedWriteError : public FileError {
 public:
  using FileError::FileError;
};

// The printer or its dialog failed.
class PrinterError : public LedgerError {
 public:
  using LedgerError::LedgerError;
};

// A fault in the program, never in the user's input: a grid cell, row or
// column outside the grid, a list item outside the list, a grid shape or sort
// order a control does not have. It is not a LedgerError, so no handler's
// error trap reports it as a typing mistake: it goes on up and the test that
// drove the faulty code fails.
class ProgrammingError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace ledgerdesk
