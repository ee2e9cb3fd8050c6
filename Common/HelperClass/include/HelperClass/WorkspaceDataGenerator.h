#pragma once
// Writes the built-in workspace layout of a user ticket into a parameter list, and tells the
// layout version ("workspace/version") a current layout carries. Made per use.
#include <memory>

class SETMULTIPAR_LIST;
class IWorkspace_Id_Generator_Factory;

class IWorkspace_Data_Generator {
 public:
  virtual ~IWorkspace_Data_Generator() = default;
  // Appends every column of the layout, then the version.
  virtual void Generate(SETMULTIPAR_LIST& list) = 0;
  // Removals of every layout key and the version.
  virtual void ClearKeys(SETMULTIPAR_LIST& list) const = 0;
  virtual int GetVersion() const = 0;
};

class CWorkspace_Data_Generator : public IWorkspace_Data_Generator {
 public:
  CWorkspace_Data_Generator();
  ~CWorkspace_Data_Generator() override;
  CWorkspace_Data_Generator(const CWorkspace_Data_Generator&) = delete;
  CWorkspace_Data_Generator& operator=(const CWorkspace_Data_Generator&) = delete;

  void Generate(SETMULTIPAR_LIST& list) override;
  void ClearKeys(SETMULTIPAR_LIST& list) const override;
  int GetVersion() const override;

 private:
  std::unique_ptr<IWorkspace_Id_Generator_Factory> m_factory;
};
