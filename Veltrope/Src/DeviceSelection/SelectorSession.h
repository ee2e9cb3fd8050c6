#pragma once
// What the device selector asks of the driver that opened it.

class ISelectorSession {
 public:
  // A new login, as the driver's own (askUser: whether the user may be asked); a VeltropeResult.
  virtual int DoLogin(bool askUser) = 0;
  // The window has closed: the print path's client waiting for it is told.
  virtual void SelectorClosed() = 0;

 protected:
  ~ISelectorSession() = default;
};
