#pragma once
// Datasets read from the database through a connection of the job's own: opened when a
// dataset first needs it, one read-only snapshot for the whole job, closed with the provider.
// A print job never changes the database: its transaction is READ ONLY, a dataset may run only
// a query the database reports as SELECT (no generators, no EXECUTE BLOCK), and it reads at
// most the number of rows the setting "DrukMaxWierszy" allows.

#include "druk/engine/datasource.h"

#include <QStringList>

#include <memory>

namespace Ochronix::Druk {

/// What the caller's connection carries across: database name, parameter lines, dialect.
struct DatabaseSettings
{
    QString databaseName;
    QStringList params; ///< "user_name=...", "password=...", "lc_ctype=..."
    int dialect = 3;
};

class SqlDataProvider : public DataProvider
{
public:
    explicit SqlDataProvider(DatabaseSettings settings);
    ~SqlDataProvider() override;
    std::unique_ptr<DataSource> open(const DatasetDef &def, const QString &sql, const ParamValues &params) override;
    /// The columns of a dataset's query as the database describes them, with the same checks
    /// as open() but without executing the statement (the designer's field list).
    QStringList describe(const DatasetDef &def, const QString &sql);

private:
    struct Job;
    Job &job();

    DatabaseSettings m_settings;
    qint64 m_maxRows;
    std::unique_ptr<Job> m_job;
    QHash<QString, std::shared_ptr<const DataTable>> m_cache;
    bool m_describeOnly = false;
};

} // namespace Ochronix::Druk
