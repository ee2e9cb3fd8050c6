#pragma once
// What the page switcher tells a server view's presenter.
class IServerPageHandler {
 public:
  virtual ~IServerPageHandler() = default;
  // The page has become the current page: bring the view up to date.
  virtual void Activate() = 0;
  // The page is being left.
  virtual void Deactivate() = 0;
};
