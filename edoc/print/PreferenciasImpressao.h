#pragma once
// The user's print preferences that both managers keep in DURNA.USUARIO_PREFERENCIAS, over the window's
// context.
#include "edoc/ContextoAbaEdoc.h"

class PreferenciasImpressao : private AbaEdoc {
public:
    explicit PreferenciasImpressao(IContextoAbaEdoc& contexto);

    // Loaded when the window shows; a user without a row waits as a pending insert with its new key.
    void carregarPreferenciasImpressao();
    void Q_UsuarioPreferenciasAfterInsert(db::TDataSet* DataSet);
    void Q_UsuarioPreferenciasAfterPost(db::TDataSet* DataSet);
    // The user's employee entity; 0 without one.
    double vIdEntidadeUsuario = 0;
};
