#pragma once
// The kinds of document an action button of the manager reaches, by the tab showing, and the actions of the
// button row, each with its dispatcher.
enum class TipoDocumentoEdoc { NFe, CTe, MDFe, NFSe };
enum class OperacaoEdoc {
    Envia,
    Resolve,
    AtualizaStatus,
    ReenviaEmail,
    Imprime,
    Cancela,
    ExportaXml,
    Preview,
    Inutiliza,
    AlteraModo
};
