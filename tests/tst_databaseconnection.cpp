#include "config.h"
#include "contentlists.h"
#include "database.h"
#include "databaseconnection.h"
#include "databasemessages.h"
#include "language.h"
#include "letter.h"
#include "mediapaths.h"
#include "messageboxanswerer.h"
#include "schemaupgrade.h"
#include "serverconfig.h"
#include "serverlink.h"
#include "testcable.h"
#include "testhome.h"
#include "testserver.h"
#include "word.h"
#include "wordsaver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {
// A usable database file with one language, as the program installs it.
QByteArray goodDatabase()
{
    static QByteArray bytes;
    if (!bytes.isEmpty())
        return bytes;
    {
        TestHome home;
        TestHome::addLanguage(QStringLiteral("Español"));
        // Enough pages that damage past the first one is damage to data.
        TestHome::exec(QStringLiteral("BEGIN"));
        for (int i = 0; i < 200; ++i)
            TestHome::addLetter(QStringLiteral("L%1").arg(i), 1);
        TestHome::exec(QStringLiteral("COMMIT"));
        Database::closeDefault();
        bytes = readFile(home.databasePath());
    }
    return bytes;
}

QByteArray damaged(const QString& how)
{
    const QByteArray good = goodDatabase();
    if (how == QLatin1String("empty"))
        return {};
    if (how == QLatin1String("not a database"))
        return QByteArray("this is not sqlite\n").repeated(100);
    if (how == QLatin1String("truncated"))
        return good.left(good.size() / 2);
    if (how == QLatin1String("corrupt")) {
        QByteArray bytes = good;
        for (qsizetype i = 4096; i < bytes.size(); i += 7)
            bytes[i] = char(0xA5);
        return bytes;
    }
    // Without tables: a valid SQLite file holding something else.
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/other");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(QStringLiteral("CREATE TABLE notes (id INTEGER)"), db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return readFile(path);
}
} // namespace

class TestDatabaseConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldUpgradeAnEarlierDatabaseAtStart();
    void shouldReportMissingFileWithoutCreatingIt();
    void shouldReportUnusableFileAndOfferKeptCopy_data();
    void shouldReportUnusableFileAndOfferKeptCopy();
    void shouldSayWhichMediaFolderIsMissing_data();
    void shouldSayWhichMediaFolderIsMissing();
    void shouldReadConnectionFile_data();
    void shouldReadConnectionFile();
    void shouldUseTheServerThatTheConnectionFileNames_data();
    void shouldUseTheServerThatTheConnectionFileNames();
    void shouldKeepTheLessonGoingWhenTheServerGoesAway_data();
    void shouldKeepTheLessonGoingWhenTheServerGoesAway();
    void shouldKeepNothingOfASaveTheServerDidNotTake_data();
    void shouldKeepNothingOfASaveTheServerDidNotTake();
    void shouldUseTheSharedMediaLibraryThatTheFileNames_data();
    void shouldUseTheSharedMediaLibraryThatTheFileNames();
};

void TestDatabaseConnection::shouldUpgradeAnEarlierDatabaseAtStart()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/data/bd");
    for (const char* folder : {"data", "media/system", "media/languages"})
        QVERIFY(QDir(dir.path()).mkpath(QLatin1String(folder)));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        for (const QString& statement : Database::scriptStatements(
                 QString::fromUtf8(readFile(QStringLiteral(OL_TEST_DATA "/schema-v0.sql")))))
            query.exec(statement);
        query.exec(QStringLiteral("INSERT INTO language (name) VALUES ('Español')"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    MessageBoxAnswerer answerer;
    DatabaseMessages messages;
    DatabaseConnection connection(path, messages);
    QVERIFY(connection.isOpen());
    QVERIFY(answerer.boxes.isEmpty());
    QCOMPARE(SchemaUpgrade::currentVersion(QSqlDatabase::database()), SchemaUpgrade::latestVersion());
    QCOMPARE(SchemaUpgrade::keptCopies(path).size(), 1);
    Language language;
    QVERIFY(language.loadById(1));
    Database::closeDefault();
}

void TestDatabaseConnection::shouldReportMissingFileWithoutCreatingIt()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/data/bd");
    MessageBoxAnswerer answerer;
    DatabaseMessages messages;
    DatabaseConnection connection(path, messages);
    QVERIFY(!connection.isOpen());
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("No se puede abrir la base de datos")});
    QVERIFY(!QFile::exists(path));
    Database::closeDefault();
}

void TestDatabaseConnection::shouldReportUnusableFileAndOfferKeptCopy_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("withCopy");
    for (const char* how : {"empty", "not a database", "truncated", "corrupt", "without tables"}) {
        QTest::addRow("%s", how) << QString::fromLatin1(how) << false;
        QTest::addRow("%s, restored from the kept copy", how) << QString::fromLatin1(how) << true;
    }
}

void TestDatabaseConnection::shouldReportUnusableFileAndOfferKeptCopy()
{
    QFETCH(QString, how);
    QFETCH(bool, withCopy);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/bd");
    const QByteArray bad = damaged(how);
    QVERIFY(writeFile(path, bad));
    if (withCopy) {
        QVERIFY(writeFile(path + QStringLiteral(".20240101-090000"), "older"));
        QVERIFY(writeFile(path + QStringLiteral(".20250101-090000"), goodDatabase()));
    }

    MessageBoxAnswerer answerer({QStringLiteral("Restaurar copia")});
    DatabaseMessages messages;
    DatabaseConnection connection(path, messages);
    QVERIFY(!answerer.boxes.isEmpty());
    QVERIFY(answerer.boxes.first().title.contains(QStringLiteral("dañada")));
    QVERIFY(answerer.boxes.first().text.contains(QDir::toNativeSeparators(path)));
    // SQLite's own words ("btreeInitPage() returns error code 11") mean
    // nothing to the adult.
    static const QRegularExpression driverWords(
        QStringLiteral("\\b(error|code|btree|page|malformed|disk image|file is|not a database|"
                       "no table|quick_check|sqlite)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!answerer.boxes.first().text.contains(driverWords), qPrintable(answerer.boxes.first().text));
    QCOMPARE(answerer.boxes.first().buttons.contains(QStringLiteral("Restaurar copia")), withCopy);
    QCOMPARE(connection.isOpen(), withCopy);
    if (!withCopy) {
        QCOMPARE(readFile(path), bad);
        QVERIFY(!TestHome::exec(QStringLiteral("SELECT 1 FROM language")));
    } else {
        Language language;
        QVERIFY(language.loadById(1));
        // The damaged file is kept beside it under another name.
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("bd.dañada-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readFile(dir.path() + QLatin1Char('/') + aside.first()), bad);
    }
    Database::closeDefault();
}

void TestDatabaseConnection::shouldSayWhichMediaFolderIsMissing_data()
{
    QTest::addColumn<QString>("missing"); // empty: none
    QTest::newRow("complete home") << "";
    QTest::newRow("no media folder") << "media";
    QTest::newRow("no system media") << "media/system";
    QTest::newRow("no languages") << "media/languages";
}

void TestDatabaseConnection::shouldSayWhichMediaFolderIsMissing()
{
    QFETCH(QString, missing);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/data/bd");
    QVERIFY(writeFile(path, goodDatabase()));
    for (const char* folder : {"media/system", "media/languages"}) {
        if (missing.isEmpty() || !QLatin1String(folder).startsWith(missing))
            QVERIFY(QDir(dir.path()).mkpath(QLatin1String(folder)));
    }
    MessageBoxAnswerer answerer;
    DatabaseMessages messages;
    DatabaseConnection connection(path, messages);
    QVERIFY(connection.isOpen());
    if (missing.isEmpty()) {
        QCOMPARE(answerer.boxes.size(), 0);
    } else {
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Falta la carpeta de medios")});
        const QString where = QDir::toNativeSeparators(dir.path() + QLatin1Char('/') + missing);
        QVERIFY2(answerer.boxes.first().text.contains(where), qPrintable(answerer.boxes.first().text));
    }
    Database::closeDefault();
}

void TestDatabaseConnection::shouldReadConnectionFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("address"); // host|port|database|user|options as QPSQL gets them
    QTest::addColumn<QStringList>("problems");
    QTest::newRow("both lines")
        << "database=postgresql://ondalira@escuela:5433/ondalira?sslmode=require&connect_timeout=5\n"
           "media=/mnt/escuela/media\n"
        << "postgresql://ondalira@escuela:5433/ondalira?sslmode=require&connect_timeout=5"
        << "/mnt/escuela/media" << "escuela|5433|ondalira|ondalira|sslmode=require;connect_timeout=5"
        << QStringList{};
    QTest::newRow("comments, blank lines and spaces")
        << "# servidor del aula\n\n  database = postgresql:///ondalira \nmedia= /srv/media\n"
        << "postgresql:///ondalira" << "/srv/media" << "|-1|ondalira||" << QStringList{};
    QTest::newRow("a password in the URI")
        << "database=postgresql://ana:secreto@escuela/ondalira\nmedia=/m"
        << "postgresql://ana:secreto@escuela/ondalira" << "/m" << "escuela|-1|ondalira|ana|"
        << QStringList{"database: a password in the file is never used"};
    QTest::newRow("a password as an option")
        << "database=postgresql://escuela/ondalira?password=secreto\nmedia=/m"
        << "postgresql://escuela/ondalira?password=secreto" << "/m" << "escuela|-1|ondalira||"
        << QStringList{"database: a password in the file is never used"};
    QTest::newRow("a key twice, an unknown key, no media")
        << "database=postgresql:///a\ndatabase=postgresql:///b\ncolor=azul\nsin igual"
        << "postgresql:///a" << "" << "|-1|a||"
        << QStringList{"line 2: database given twice", "line 3: unknown key \"color\"",
                       "line 4: no \"=\"", "no media="};
    QTest::newRow("not a server, a relative folder")
        << "database=/home/ana/bd\nmedia=medios" << "/home/ana/bd" << "medios" << ""
        << QStringList{"database: not a postgresql:// URI", "media: not an absolute path"};
    QTest::newRow("empty file") << "" << "" << "" << "" << QStringList{"no database=", "no media="};
}

void TestDatabaseConnection::shouldReadConnectionFile()
{
    QFETCH(QString, text);
    QFETCH(QString, database);
    QFETCH(QString, media);
    QFETCH(QString, address);
    QFETCH(QStringList, problems);
    const ServerConfig config = ServerConfig::parse(text);
    QCOMPARE(config.database, database);
    QCOMPARE(config.media, media);
    QCOMPARE(config.problems, problems);
    // What is logged never holds the password.
    QVERIFY(!config.problems.join(QLatin1Char(' ')).contains(QStringLiteral("secreto")));
    const Database::ServerAddress parsed = Database::parseServerUri(database);
    const QString seen = parsed.valid ? QStringList{parsed.host, QString::number(parsed.port),
                                                    parsed.databaseName, parsed.user, parsed.options}
                                            .join(QLatin1Char('|'))
                                      : QString();
    QCOMPARE(seen, address);
    QVERIFY(!seen.contains(QStringLiteral("secreto")));
    // The server's watch connects with libpq itself, to the same address.
    if (parsed.valid) {
        const QString conninfo = Database::connectionString(parsed);
        QVERIFY2(!conninfo.contains(QStringLiteral("secreto")) && !conninfo.contains(QStringLiteral("password")),
                 qPrintable(conninfo));
        QVERIFY(conninfo.contains(QStringLiteral("dbname='%1'").arg(parsed.databaseName)));
        QCOMPARE(conninfo.contains(QStringLiteral("host='escuela'")), parsed.host == QLatin1String("escuela"));
    }
}

void TestDatabaseConnection::shouldUseTheServerThatTheConnectionFileNames_data()
{
    QTest::addColumn<QString>("where"); // "home", "system" or "" (no file)
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("server"); // "throwaway" (one version "older", "newer"), "refusing" or "none"
    QTest::addColumn<QStringList>("boxes");
    const QString exposed = QStringLiteral("Otros pueden leer el archivo de conexión");
    const QString unreachable = QStringLiteral("No se puede conectar con el servidor");
    QTest::newRow("no file: the embedded database") << "" << 0 << "" << QStringList{};
    QTest::newRow("the home's file, its owner's only") << "home" << 0600 << "throwaway" << QStringList{};
    QTest::newRow("the home's file, readable by others") << "home" << 0644 << "throwaway" << QStringList{exposed};
    QTest::newRow("the system's file, readable by all") << "system" << 0644 << "throwaway" << QStringList{};
    QTest::newRow("the system's file, writable by others") << "system" << 0666 << "throwaway" << QStringList{exposed};
    const QString otherVersion = QStringLiteral("El servidor tiene otra versión de la base de datos");
    QTest::newRow("a server at an older schema") << "home" << 0600 << "older" << QStringList{otherVersion};
    QTest::newRow("a server at a newer schema") << "home" << 0600 << "newer" << QStringList{otherVersion};
    QTest::newRow("a server refusing connections") << "home" << 0600 << "refusing" << QStringList{unreachable};
    QTest::newRow("a file naming no server") << "home" << 0600 << "none" << QStringList{unreachable};
}

void TestDatabaseConnection::shouldUseTheServerThatTheConnectionFileNames()
{
    QFETCH(QString, where);
    QFETCH(int, mode);
    QFETCH(QString, server);
    QFETCH(QStringList, boxes);
    const int versionShift = server == QLatin1String("older") ? -1 : server == QLatin1String("newer") ? 1 : 0;
    const bool onServer = server == QLatin1String("throwaway") || versionShift != 0;
    const Database::Engine engine = onServer ? Database::Engine::PostgreSQL : Database::Engine::SQLite;
    if (!TestHome::canUse(engine))
        return;
    const QByteArray embedded = goodDatabase();
    TestHome home(engine); // the embedded file, or the throwaway database
    QVERIFY(home.isValid());
    QVERIFY(onServer ? TestHome::addLanguage(QStringLiteral("Español")) == 1
                     : writeFile(home.databasePath(), embedded));
    if (versionShift != 0)
        QVERIFY(TestHome::exec(QStringLiteral("UPDATE schema_version SET version = %1")
                                   .arg(SchemaUpgrade::latestVersion() + versionShift)));
    Database::closeDefault();
    QTemporaryDir etc;
    const QString file = where == QLatin1String("home")
        ? home.path() + QStringLiteral("/data/server.conf")
        : etc.filePath(QStringLiteral("server.conf"));
    if (!where.isEmpty()) {
        const QString uri = onServer ? home.serverUri()
            : server == QLatin1String("refusing") ? QStringLiteral("postgresql://127.0.0.1:1/ondalira")
                                                  : QStringLiteral("/srv/bd");
        QVERIFY(QDir(etc.path()).mkpath(QStringLiteral("media/system"))
                && QDir(etc.path()).mkpath(QStringLiteral("media/languages")));
        QVERIFY(writeFile(file, QStringLiteral("database=%1\nmedia=%2\n")
                                    .arg(uri, etc.filePath(QStringLiteral("media")))
                                    .toUtf8()));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
    }
    MessageBoxAnswerer answerer;
    DatabaseMessages messages;
    DatabaseConnection connection(home.databasePath(), messages, etc.filePath(QStringLiteral("server.conf")));
    QCOMPARE(answerer.titles(), boxes);
    QCOMPARE(connection.isOpen(), where.isEmpty() || (onServer && versionShift == 0));
    QCOMPARE(connection.server().isSet(), !where.isEmpty());
    if (connection.isOpen()) {
        QCOMPARE(Database::engine(), engine);
        Language language;
        QVERIFY(language.loadById(1));
    }
    Database::closeDefault();
}

namespace {
// The name of the word a draw gives, as a lesson draws it: a letter, then
// one of its words. Empty when nothing could be drawn.
QString drawnWord(Language& language)
{
    Config settings;
    settings.language = &language;
    LetterList letters;
    letters.selectRandom(settings, &language);
    letters.reset();
    Letter* letter = letters.next();
    if (!letter)
        return QString();
    WordList words;
    words.selectRandom(settings, letter);
    words.reset();
    const Word* word = words.next();
    return word ? word->name : QString();
}
} // namespace

void TestDatabaseConnection::shouldKeepTheLessonGoingWhenTheServerGoesAway_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("answer"); // to the message at start
    QTest::addColumn<bool>("online");    // right after
    QTest::addColumn<QStringList>("boxes");
    const QString offer = QStringLiteral("No se puede conectar con el servidor");
    QTest::newRow("stopped in the middle of a round") << "round" << "" << false << QStringList{};
    QTest::newRow("restarted in the middle of a round") << "restart" << "" << true << QStringList{};
    QTest::newRow("its cable pulled in the middle of a round") << "cable" << "" << false << QStringList{};
    QTest::newRow("refusing at start, going on with the copy")
        << "start" << "Seguir con la última copia" << false << QStringList{offer};
    QTest::newRow("refusing at start, quitting") << "start" << "Salir" << false << QStringList{offer};
    QTest::newRow("refusing at start before any copy") << "first start" << "" << false << QStringList{offer};
}

// A real server of the test's own, stopped and started: the child's draws
// go on from the PC's copy, nothing can be written to it, and the server
// takes over again when it is back.
void TestDatabaseConnection::shouldKeepTheLessonGoingWhenTheServerGoesAway()
{
    QFETCH(QString, when);
    QFETCH(QString, answer);
    QFETCH(bool, online);
    QFETCH(QStringList, boxes);
    TestServer server;
    QVERIFY2(server.isValid(), qPrintable(server.error()));
    TestHome home(Database::Engine::SQLite);
    QVERIFY(home.isValid());
    QCOMPARE(TestHome::addLanguage(QStringLiteral("Español")), 1);
    const int letter = TestHome::addLetter(QStringLiteral("o"), 1);
    QVERIFY(TestHome::addWord(QStringLiteral("oso"), letter) > 0);
    Database::closeDefault();
    const QString direct = server.createDatabase(home.databasePath());
    QVERIFY2(!direct.isEmpty(), qPrintable(server.error()));
    // Over a network whose cable the test can pull.
    TestCable cable(server.socketPath());
    QVERIFY(cable.port() > 0);
    const QString uri = TestServer::throughCable(direct, cable.port());
    const QString file = home.path() + QStringLiteral("/data/server.conf");
    QVERIFY(writeFile(file, QStringLiteral("database=%1\n").arg(uri).toUtf8()));
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0600), 0);
    const QString noSystemFile = home.path() + QStringLiteral("/none.conf");
    const QString copy = ServerLink::copyPathIn(home.path() + QStringLiteral("/data"));
    if (when == QLatin1String("start")) {
        // An earlier day on the server left its copy.
        DatabaseMessages messages;
        DatabaseConnection earlier(home.databasePath(), messages, noSystemFile);
        QVERIFY(earlier.link()->isOnline());
        earlier.link()->waitForThreads();
        Database::closeDefault();
    }
    const bool atStart = when == QLatin1String("start") || when == QLatin1String("first start");
    if (atStart)
        QVERIFY(server.stop());

    MessageBoxAnswerer answerer(answer.isEmpty() ? QStringList() : QStringList{answer});
    DatabaseMessages messages;
    DatabaseConnection connection(home.databasePath(), messages, noSystemFile);
    QCOMPARE(answerer.titles(), boxes);
    ServerLink* link = connection.link();
    QVERIFY(link);
    // The server's watch asks only when the test says, so that each row
    // takes its own way: a failed statement, or the watch's silence.
    link->setRetryInterval(3600 * 1000);
    link->waitForThreads();
    QCOMPARE(QFile::exists(copy), when != QLatin1String("first start"));
    QCOMPARE(connection.quitChosen(), answer == QLatin1String("Salir"));
    if (!connection.isOpen()) {
        QVERIFY(atStart && answer != QLatin1String("Seguir con la última copia"));
        return;
    }
    Language language; // loaded as the window loads it, at start
    QVERIFY(language.loadById(1));
    QSignalSpy changes(link, &ServerLink::onlineChanged);
    if (when == QLatin1String("round") || when == QLatin1String("restart"))
        QVERIFY(server.stop());
    if (when == QLatin1String("restart"))
        QVERIFY(server.start());
    if (when == QLatin1String("cable")) {
        cable.pull(); // the next statement waits for an answer that never comes...
        link->setRetryInterval(100); // ...until the watch hears nothing either
    }

    // The child's next word comes, from wherever it can.
    QCOMPARE(drawnWord(language), QStringLiteral("oso"));
    QCOMPARE(link->isOnline(), online);
    QCOMPARE(changes.size(), when == QLatin1String("round") || when == QLatin1String("cable") ? 1 : 0);
    // The copy takes nothing: what an adult would write waits for the server.
    QCOMPARE(TestHome::addLetter(QStringLiteral("p"), 1) > 0, online);
    if (online)
        return;

    // Back: the server again, with what was added there meanwhile.
    link->setRetryInterval(3600 * 1000);
    if (when == QLatin1String("cable"))
        cable.plugIn();
    else
        QVERIFY(server.start());
    // Another PC changes the words meanwhile.
    QCOMPARE(TestServer::runOn(direct, {QStringLiteral("DELETE FROM word"),
                                        QStringLiteral("INSERT INTO word (name, fullName, id_letter) "
                                                       "VALUES ('ola', 'ola', %1)")
                                            .arg(letter)}),
             0);
    QCOMPARE(drawnWord(language), QStringLiteral("oso")); // still the copy
    link->setRetryInterval(20);
    QTRY_VERIFY_WITH_TIMEOUT(link->isOnline(), 20000);
    QCOMPARE(Database::engine(), Database::Engine::PostgreSQL);
    QCOMPARE(drawnWord(language), QStringLiteral("ola"));
    link->waitForThreads();
    Database::closeDefault();
}

void TestDatabaseConnection::shouldKeepNothingOfASaveTheServerDidNotTake_data()
{
    QTest::addColumn<bool>("restarted"); // started again before the record is written
    QTest::newRow("the server stopped while the files copy") << false;
    QTest::newRow("the server restarted while the files copy") << true;
}

// A teacher's save whose server goes away between the copy of its files and
// its record: refused as a record that could not be written, with nothing of
// it left in the media library or on the server.
void TestDatabaseConnection::shouldKeepNothingOfASaveTheServerDidNotTake()
{
    QFETCH(bool, restarted);
    TestServer server;
    QVERIFY2(server.isValid(), qPrintable(server.error()));
    TestHome home(Database::Engine::SQLite);
    QVERIFY(home.isValid());
    QCOMPARE(TestHome::addLanguage(QStringLiteral("Español")), 1);
    QVERIFY(TestHome::addLetter(QStringLiteral("C"), 1) > 0);
    Database::closeDefault();
    const QString uri = server.createDatabase(home.databasePath());
    QVERIFY2(!uri.isEmpty(), qPrintable(server.error()));
    QVERIFY(Database::openDefaultServer(uri));
    Language language;
    QVERIFY(language.loadById(1));
    Letter letter;
    QVERIFY(letter.loadByName(QStringLiteral("C"), &language));
    QVERIFY(QDir().mkpath(letter.folderPath()));
    const QString sources = home.path() + QStringLiteral("/elegidos/");
    for (const char* file : {"casa.png", "sena.avi", "labios.mov"})
        QVERIFY(writeFile(sources + QLatin1String(file), QByteArray(64 * 1024, 'x')));

    Word word;
    word.setLetter(&letter);
    const WordForm form{QStringLiteral("casa"), QStringLiteral("casa grande"), sources + QStringLiteral("casa.png"),
                        sources + QStringLiteral("sena.avi"), sources + QStringLiteral("labios.mov"), {}};
    bool stopped = false;
    const WordSaver::Result result = WordSaver::save(word, form, {}, [&](qint64, qint64) {
        if (!stopped) {
            stopped = server.stop() && (!restarted || server.start());
        }
        return true;
    });
    QVERIFY(stopped);
    QCOMPARE(result.outcome, WordSaver::Outcome::RecordFailed);
    QVERIFY(!QFileInfo::exists(letter.folderPath() + QStringLiteral("casa grande")));
    QCOMPARE(QDir(letter.folderPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    if (!restarted)
        QVERIFY(server.start());
    QVERIFY(Database::openDefaultServer(uri));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM word")), 0);
    Database::closeDefault();
}

void TestDatabaseConnection::shouldUseTheSharedMediaLibraryThatTheFileNames_data()
{
    QTest::addColumn<QString>("media");   // the media= line; "" for none
    QTest::addColumn<QString>("missing"); // a folder of the shared library left out
    QTest::addColumn<QString>("used");    // "shared" or "home"
    QTest::newRow("a complete shared library") << "media=SHARED" << "" << "shared";
    QTest::newRow("a shared library without languages") << "media=SHARED" << "/languages" << "shared";
    QTest::newRow("a shared library without system media") << "media=SHARED" << "/system" << "shared";
    QTest::newRow("no shared library at all") << "media=SHARED" << "/" << "shared";
    QTest::newRow("no media= line: the home's own") << "" << "" << "home";
}

void TestDatabaseConnection::shouldUseTheSharedMediaLibraryThatTheFileNames()
{
    QFETCH(QString, media);
    QFETCH(QString, missing);
    QFETCH(QString, used);
    if (!TestHome::canUse(Database::Engine::PostgreSQL))
        return;
    TestHome home(Database::Engine::PostgreSQL);
    QVERIFY(home.isValid());
    QVERIFY(TestHome::addLanguage(QStringLiteral("Español")) == 1);
    Database::closeDefault();
    QTemporaryDir school;
    const QString shared = school.filePath(QStringLiteral("media"));
    for (const char* folder : {"/system", "/languages"}) {
        if (missing.isEmpty() || !QLatin1String(folder).startsWith(missing))
            QVERIFY(QDir().mkpath(shared + QLatin1String(folder)));
    }
    // A save that a PC's crash cut short waits in the shared library.
    const QString aside = shared + QStringLiteral("/languages/Español/Letras/M/.borrando-mano");
    if (missing.isEmpty())
        QVERIFY(writeFile(aside + QStringLiteral("/imagen.png")));
    const QString file = home.path() + QStringLiteral("/data/server.conf");
    QVERIFY(writeFile(file, QStringLiteral("database=%1\n%2\n")
                                .arg(home.serverUri(), QString(media).replace(QStringLiteral("SHARED"), shared))
                                .toUtf8()));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    MessageBoxAnswerer answerer;
    DatabaseMessages messages;
    QTemporaryDir etc;
    DatabaseConnection connection(home.databasePath(), messages, etc.filePath(QStringLiteral("server.conf")));
    QVERIFY(connection.isOpen());
    const QString library = used == QLatin1String("shared") ? shared : home.path() + QStringLiteral("/media");
    QCOMPARE(MediaPaths::languagesPath(), library + QStringLiteral("/languages/"));
    QCOMPARE(MediaPaths::systemMediaPath(), library + QStringLiteral("/system/"));
    if (missing.isEmpty()) {
        QCOMPARE(answerer.titles(), QStringList());
        // Recovered at start in the library in use, and only there.
        QCOMPARE(QFileInfo::exists(aside), used == QLatin1String("home"));
    } else {
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Falta la carpeta de medios")});
        const QString where = QDir::toNativeSeparators(QDir::cleanPath(shared + missing));
        QVERIFY2(answerer.boxes.first().text.contains(where), qPrintable(answerer.boxes.first().text));
    }
    Database::closeDefault();
}

QTEST_MAIN(TestDatabaseConnection)
#include "tst_databaseconnection.moc"
