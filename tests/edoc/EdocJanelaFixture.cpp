/*
 * Sets up a controlled clock, a program folder, a fiscal fake and company parameters for tests
 * that drive the e-document manager windows, and undoes the setup afterwards. A test chooses its
 * messenger and adds its rows first, then opens a window with Abre or AbreRomaneio. Both register
 * what to do with the modal window before making the call that shows it, and the test's callback
 * runs while that window is open.
 */
#include "tests/edoc/EdocJanelaFixture.h"

#include <algorithm>
#include <filesystem>

#include "edoc/aux/EdocAuxClasses.h"
#include "edoc/window/EdocClasses.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Backend.h"
#include "tests/support/NFeTeste.h"

void EdocJanelaFixture::SetUp() {
    NotasFixture::SetUp();
    agora = rtl::EncodeDateTime(2026, 1, 20, 8, 0, 0, 0);
    // The clock reads agora at each call, so assigning a new value to it in a test moves the time
    // the windows see.
    rtl::SetClock([this] { return agora; });
    // A wait is recorded and moves the clock instead of sleeping.
    rtl::SetSleepHook([this](int ms) {
        esperas.push_back(ms);
        // Date values count days, so milliseconds are divided by those in a day: a wait of
        // 21600000 ms adds 0.25 and moves 08:00 to 14:00.
        agora += ms / 86400000.0;
    });
    pasta = Dir() + "/bin/";
    std::filesystem::create_directories(pasta);
    fiscal::SetPastaDoExecutavel(pasta);
    fake = std::make_unique<fiscalfake::Fornecedor>();
    nfeteste::Prepara(Db());
    Db().Execute("INSERT INTO DURNA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE) VALUES (1, 1)");
    Db().Execute("INSERT INTO DURNA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE) VALUES (2, 1)");
    RegisterEdocAuxClasses(); // the managers' auxiliary windows, as start-up registers them
}

void EdocJanelaFixture::TearDown() {
    // The windows go first, while the fake, the server and the hooks still exist; the two globals
    // are cleared next so that they do not point to destroyed forms.
    vcl::Application->DestroyForms();
    F_eDoc = nullptr;
    F_eDoc_Nativo = nullptr;
    RegisterEdocClasses(); // what a test replaced goes back to what start-up registered
    LimpaParametrosEdoc();
    fake.reset();
    server.reset();
    fiscal::SetPastaDoExecutavel("");
    // Both hooks capture this fixture, so they are removed before it is destroyed.
    rtl::SetSleepHook(nullptr);
    rtl::SetClock(nullptr);
    NotasFixture::TearDown();
}

void EdocJanelaFixture::UsaServidor() {
    server = std::make_unique<standin::ManagerStandIn>();
    server->EnableNFeBook("|");
    server->Script("GET", "/ManagerAPIWeb/nfe/xml", {.body = "<nfeProc versao=\"4.00\"><NFe/></nfeProc>"});
    // The server has to exist by now, because the row stores the port it reports. The delimiter
    // stored here matches the one given to EnableNFeBook.
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = :P, EDOC_GRUPO = 'g',"
                 " EDOC_USUARIO = 'u', EDOC_SENHA = 's', EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1",
                 {{"P", server->Port()}});
}

void EdocJanelaFixture::UsaNativo() {
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET MENSAGEIRO = 'N' WHERE CODIGO_EMPRESA = 1");
}

TNFe EdocJanelaFixture::Abre(int empresa, int idNota, const std::function<void(TF_eDocBase&)>& work) {
    IImplementsEdoc* edoc = criarGerenciadorEdoc(empresa, 0);
    edoc->fncSetIdentificador("Ex_F_Nota_Entrada_Novo");
    // The stored messenger decides which window class is expected: "M" means TF_eDoc, another
    // value TF_eDoc_Nativo. UsaNativo therefore has to run before this call.
    ui->ExpectModal(lerMensageiro(empresa) == "M" ? "TF_eDoc" : "TF_eDoc_Nativo", [&](vcl::TCustomForm& f) {
        work(dynamic_cast<TF_eDocBase&>(f));
        // The callback may close the window itself. The exit button is clicked only if no result
        // was set, since the modal call would otherwise not return.
        if (f.ModalResult == vcl::mrNone)
            vcl::Input::Click(*dynamic_cast<TF_eDocBase&>(f).B_Sair);
    });
    return edoc->gerenciarNFe(idNota);
}

std::string EdocJanelaFixture::Situacao(int id) {
    return Value("SELECT SITUACAO FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", id}})
        .AsString();
}

std::vector<std::string> EdocJanelaFixture::Log(const TF_eDocBase& f) const {
    std::vector<std::string> linhas;
    for (int i = 0; i < f.RichProgresso->Lines->Count(); ++i)
        linhas.push_back(f.RichProgresso->Lines->Get(i));
    return linhas;
}

// One id serves as order, order number, note and outgoing-note key: primeiro 100 with quantidade 3
// creates 100, 101 and 102, all for company 1.
void EdocJanelaFixture::AdicionaRomaneio(int romaneio, int primeiro, int quantidade,
                                         std::initializer_list<int> reentrega) {
    Db().Execute(
        "INSERT INTO DURNA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_FECHAMENTO_REMESSA)"
        " VALUES (:R, 1, DATE '2026-01-19')",
        {{"R", romaneio}});
    for (int id = primeiro; id < primeiro + quantidade; ++id) {
        nfeteste::AdicionaNota(Db(), {.id = id, .itens = 1, .completa = false});
        // Ids in reentrega that fall outside the created range have no effect.
        const bool re = std::find(reentrega.begin(), reentrega.end(), id) != reentrega.end();
        Db().Execute("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,"
                     " SEQUENCIAL_ROMANEIO, REENTREGA) VALUES (:ID, :ID, 1, :R, :RE)",
                     {{"ID", id}, {"R", romaneio}, {"RE", re ? 1 : 0}});
        Db().Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA,"
                     " ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO) VALUES (:ID, 1, :ID, :ID, :ID)",
                     {{"ID", id}});
    }
}

void EdocJanelaFixture::AbreRomaneio(int romaneio, const std::function<void(TF_eDocBase&)>& work) {
    IImplementsEdoc* edoc = criarGerenciadorEdoc(1, 0);
    // The load list's number is handed over here, before the window opens, because
    // gerenciarRomaneio takes no argument.
    InsereClausulaIn(14, rtl::Variant(romaneio));
    // The manager object is itself the form, so its own name is the one expected; the cast throws
    // if it is not a TF_eDocBase.
    ui->ExpectModal(dynamic_cast<TF_eDocBase&>(*edoc).Name(), [&](vcl::TCustomForm& form) {
        auto& f = dynamic_cast<TF_eDocBase&>(form);
        vcl::Input::Click(*f.b_SelecionarTodos);
        work(f);
        // Unlike in Abre, the exit click is unconditional, so the callback should leave the window
        // open.
        vcl::Input::Click(*f.B_Sair);
    });
    edoc->gerenciarRomaneio();
}
