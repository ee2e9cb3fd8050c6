#pragma once
// The one thing the server-administration views let a queued task touch: their busy flag.
class IServerViewFlag {
 public:
  virtual void SetFlag(bool value) = 0;

 protected:
  ~IServerViewFlag() = default;
};
