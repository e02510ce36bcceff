#pragma once

namespace ledgerdesk {

// The two sides of double entry: the debit (借方) and the credit (貸方) of a
// journal line, and the side on which an account's balance grows.
enum class JournalSide { Debit, Credit };

// The side opposite `side`: where an account's balance shrinks.
constexpr JournalSide OtherSide(JournalSide side) {
  return side == JournalSide::Debit ? JournalSide::Credit : JournalSide::Debit;
}

}  // namespace ledgerdesk
