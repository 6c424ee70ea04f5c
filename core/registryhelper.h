#pragma once
// A small reference-counted interface over the settings store, used by the start sequence.
// Every call opens (and so creates) the key, performs one read or write and releases it.

#include <QString>
#include <memory>

namespace Ochronix {

class IRegistryHelper
{
public:
    virtual ~IRegistryHelper() = default;
    virtual QString GetRegistryValueAsString(const QString &ARegKey, const QString &AValueName) = 0;
    virtual void SetRegistryValueAsString(const QString &ARegKey, const QString &AValueName, const QString &AValue) = 0;
    virtual int GetRegistryValueAsInteger(const QString &ARegKey, const QString &AValueName) = 0;
    virtual void SetRegistryValueAsInteger(const QString &ARegKey, const QString &AValueName, int AValue) = 0;
    virtual bool GetRegistryValueAsBoolean(const QString &ARegKey, const QString &AValueName) = 0;
    virtual void SetRegistryValueAsBoolean(const QString &ARegKey, const QString &AValueName, bool AValue) = 0;
    virtual bool ValueExists(const QString &ARegKey, const QString &AValueName) = 0;
};

class TRegistryHelper : public IRegistryHelper
{
public:
    static std::shared_ptr<IRegistryHelper> GetInterface();

    QString GetRegistryValueAsString(const QString &ARegKey, const QString &AValueName) override;
    void SetRegistryValueAsString(const QString &ARegKey, const QString &AValueName, const QString &AValue) override;
    int GetRegistryValueAsInteger(const QString &ARegKey, const QString &AValueName) override;
    void SetRegistryValueAsInteger(const QString &ARegKey, const QString &AValueName, int AValue) override;
    bool GetRegistryValueAsBoolean(const QString &ARegKey, const QString &AValueName) override;
    void SetRegistryValueAsBoolean(const QString &ARegKey, const QString &AValueName, bool AValue) override;
    bool ValueExists(const QString &ARegKey, const QString &AValueName) override;
};

} // namespace Ochronix
