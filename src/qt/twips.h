#pragma once

namespace ledgerdesk::qt {

// Twips to screen pixels at 96 dots per inch.
inline int Pixels(int twips) { return twips * 96 / 1440; }

}  // namespace ledgerdesk::qt
