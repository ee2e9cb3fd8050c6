#pragma once
// Listens, while a request lives, for changes of the workflow and media keys that mark a preset
// as locally customised. The job road changes no key, so it listens to nothing there; the
// settings dialog registers the keys it shows.

class CVeltropeProcessKeysListener {
 public:
  CVeltropeProcessKeysListener();
  ~CVeltropeProcessKeysListener();
  CVeltropeProcessKeysListener(const CVeltropeProcessKeysListener&) = delete;
  CVeltropeProcessKeysListener& operator=(const CVeltropeProcessKeysListener&) = delete;
};
