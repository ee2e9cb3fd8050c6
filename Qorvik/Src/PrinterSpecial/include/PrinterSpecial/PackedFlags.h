#pragma once
// The presentation bits a printer's option description gives to a data-view list (the list
// word) and to each of its columns (a column word), read as the toolkit's flag values.
class PackedFlags {
 public:
  explicit PackedFlags(int word) : m_word(word) {}

  int Word() const { return m_word; }

  // List word.
  // Bits 3-8: multiple selection 1, no header 2, horizontal rules 4, vertical rules 8, row
  // lines 16, variable line height 32.
  int GetListStyle() const { return (m_word >> 3) & 0x3F; }
  bool IsSelectionBlocked() const { return Bit(1); }
  bool FillsWidth() const { return Bit(9); }
  int GetSizerExpandFlag() const { return Bit(9) ? 8192 : 0; }

  // Column word.
  // 1 activatable, 2 editable, 0 inert.
  int GetCellMode() const { return (Bit(2) ? 1 : 0) | (Bit(3) ? 2 : 0); }
  // Resizable 1, sortable 2, reorderable 4, hidden 8.
  int GetColumnFlags() const { return (m_word >> 4) & 0xF; }
  bool IsReorderable() const { return Bit(6); }
  int GetAlignment() const {
    return (Bit(9) ? 512 : 0) | (Bit(11) ? 1024 : 0) | (Bit(12) ? 256 : 0) | (Bit(13) ? 2048 : 0);
  }
  bool UsesCustomRenderer() const { return Bit(14); }

 private:
  bool Bit(int n) const { return ((static_cast<unsigned>(m_word) >> n) & 1u) != 0; }

  int m_word;
};
