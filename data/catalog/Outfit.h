// What one model wears, by item name: top, bottom, shoes, a one-piece (which excludes top and
// bottom) and a list of accessories. The four garments are observable: each change fires the
// property's signal with the new and the old value. A setter stores its value, empties what it
// excludes (those changes fire first), then fires its own signal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "framework/Base.h"

class Outfit : public zs::Base {
 public:
  using Signal = boost::signals2::signal<void(const std::wstring& newValue, const std::wstring& oldValue)>;
  using Slot = std::function<void(const std::wstring& newValue, const std::wstring& oldValue)>;

  Outfit() = default;
  // The garments only: neither subscribers nor accessories.
  Outfit(const Outfit& other);
  Outfit& operator=(const Outfit&) = delete;
  ~Outfit() override = default;

  // Trace writes "<name>.Top = <new>(was <old>)"; it is meant to be connected to the property.
  virtual void TraceTop(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectTop(const Slot& slot);
  virtual const std::wstring& GetTop() const;
  virtual void SetTop(const std::wstring& value);
  virtual void ResetTop();

  virtual void TraceBottom(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectBottom(const Slot& slot);
  virtual const std::wstring& GetBottom() const;
  virtual void SetBottom(const std::wstring& value);
  virtual void ResetBottom();

  virtual void TraceShoes(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectShoes(const Slot& slot);
  virtual const std::wstring& GetShoes() const;
  virtual void SetShoes(const std::wstring& value);
  virtual void ResetShoes();

  virtual void TraceOnePiece(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectOnePiece(const Slot& slot);
  virtual const std::wstring& GetOnePiece() const;
  virtual void SetOnePiece(const std::wstring& value);
  virtual void ResetOnePiece();

  // Sets top, bottom, shoes and one-piece from the other in that order; the accessories stay.
  void CopyFrom(const Outfit& other);
  // Ignores the empty name and a name already listed (exact text).
  void AddAccessory(const std::wstring& name);
  const std::vector<std::wstring>& GetAccessories() const { return accessories_; }

 private:
  struct Property {
    std::wstring value;
    Signal changed;
  };

  // Stores the value; false (and nothing stored) when it equals the current one.
  static bool Store(Property& property, const std::wstring& value, std::wstring& previous);
  void Trace(const wchar_t* label, const std::wstring& newValue, const std::wstring& oldValue);

  Property top_;
  Property bottom_;
  Property shoes_;
  Property onePiece_;
  std::vector<std::wstring> accessories_;
};
