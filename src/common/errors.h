#pragma once

#include <stdexcept>
#include <string>

namespace ledgerdesk {

// The one family of failures. A handler that "catches any error" catches
// LedgerError (and std::exception as a last resort) at its top and shows its
// message box; nothing below it shows anything.
class LedgerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that does not read as a number: empty, letters, full-width digits...
class NotANumberError : public LedgerError {
 public:
  using LedgerError::LedgerError;
};

// A number outside the range of its target (16 or 32 bits), or a grid cell,
// list item or row outside the control.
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

// A file that could not be read or written; what() carries the system's
// description of the error.
class FileError : public LedgerError {
 public:
  using LedgerError::LedgerError;
};

// The printer or its dialog failed.
class PrinterError : public LedgerError {
 public:
  using LedgerError::LedgerError;
};

}  // namespace ledgerdesk
