inherited F_NotasEntradaDetalhe: TF_NotasEntradaDetalhe
  Width = 1000
  Height = 640
  Caption = 'Detalhes Nota Entrada'
  object Q_Item_Entrada: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_Item_Entrada: TDataSource
    DataSet = Q_Item_Entrada
  end
  object Q_ItemNotaServico: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_ItemNotaServico: TDataSource
    DataSet = Q_ItemNotaServico
  end
  object Q_ItemEspecieNota: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_ItemEspecieNota: TDataSource
    DataSet = Q_ItemEspecieNota
  end
  object Q_Item_Devolucao: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_Item_Devolucao: TDataSource
    DataSet = Q_Item_Devolucao
  end
  object Q_ItemNFe: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_ItemNfe: TDataSource
    DataSet = Q_ItemNFe
  end
  object Q_Grid_Tributacao: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = upd_Grid_Tributacao
  end
  object upd_Grid_Tributacao: TUpdateSQL
  end
  object ds_grid_tributacao: TDataSource
    DataSet = Q_Grid_Tributacao
  end
  object Q_Outra_Tributacao: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = upd_Outra_Tributacao
  end
  object upd_Outra_Tributacao: TUpdateSQL
  end
  object DS_Outra_Tributacao: TDataSource
    DataSet = Q_Outra_Tributacao
  end
  object Q_Frete_Nota: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Upd_Frete_Nota
  end
  object Upd_Frete_Nota: TUpdateSQL
  end
  object DS_Frete_Nota: TDataSource
    DataSet = Q_Frete_Nota
  end
  object Q_DistribuicaoCusto: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Upd_DistribuicaoCusto
  end
  object Upd_DistribuicaoCusto: TUpdateSQL
  end
  object DS_DistribuicaoCusto: TDataSource
    DataSet = Q_DistribuicaoCusto
  end
  object Q_Total_Custo: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Total_Custo: TDataSource
    DataSet = Q_Total_Custo
  end
  object Q_validaAlteracaoDistribuicao: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Ordem_Compra_Entregue: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Upd_Ordem_Compra_Entregue
  end
  object Upd_Ordem_Compra_Entregue: TUpdateSQL
  end
  object Q_Titulo_Pagar: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Vencimentos_Nota: TQuery
    DatabaseName = 'Data_Base'
  end
  object ds_vencimentos_nota: TDataSource
    DataSet = Q_Vencimentos_Nota
  end
  object Q_Compra: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Compra: TDataSource
    DataSet = Q_Compra
  end
  object qrNotaRef: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Parametros: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_UF: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_UF: TDataSource
    DataSet = Q_UF
  end
  object Q_UF_Destino: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_UF_Destino: TDataSource
    DataSet = Q_UF_Destino
  end
  object Q_ModalidadeFrete: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_ModalidadeFrete: TDataSource
    DataSet = Q_ModalidadeFrete
  end
  object qryTipoLigacao: TQuery
    DatabaseName = 'Data_Base'
  end
  object dsTipoLigacao: TDataSource
    DataSet = qryTipoLigacao
  end
  object qryGrupoTensao: TQuery
    DatabaseName = 'Data_Base'
  end
  object dsGrupoTensao: TDataSource
    DataSet = qryGrupoTensao
  end
  object Q_ContaContabil: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Empenho: TQuery
    DatabaseName = 'Data_Base'
  end
  object PopupMenu3: TPopupMenu
    object Modificar1: TMenuItem
      Caption = '&Modificar'
      ShortCut = 32781
    end
  end
  object PopupMenu4: TPopupMenu
    object Adiciona5: TMenuItem
      Caption = '&Adiciona'
      ShortCut = 45
    end
    object Modifica5: TMenuItem
      Caption = '&Modifica'
      ShortCut = 32781
    end
    object Exclui5: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
  end
  object PopupMenu5: TPopupMenu
    object Adicionar1: TMenuItem
      Caption = '&Adicionar'
      ShortCut = 45
    end
    object Excluir1: TMenuItem
      Caption = '&Excluir'
      ShortCut = 16430
    end
  end
  object Upd_Item_Entrada: TUpdateSQL
  end
  object Upd_ItemNota: TUpdateSQL
  end
  object Upd_ItemEspecieNota: TUpdateSQL
  end
  object Upd_Item_Devolucao: TUpdateSQL
  end
  object PopupMenuItens: TPopupMenu
    object Adiciona3: TMenuItem
      Caption = '&Adiciona'
      Visible = False
    end
    object Modifica3: TMenuItem
      Caption = '&Modifica'
      ShortCut = 13
    end
    object Exclui3: TMenuItem
      Caption = '&Exclui'
      Visible = False
    end
  end
  object PopupMenu6: TPopupMenu
    object Modifica6: TMenuItem
      Caption = '&Modifica'
      ShortCut = 32781
    end
  end
  object PopupMenuDevolucao: TPopupMenu
    object MenuItem4: TMenuItem
      Caption = '&Modifica'
      ShortCut = 13
    end
  end
  object PopupMenu7: TPopupMenu
    object Adiciona7: TMenuItem
      Caption = 'A&diciona'
      ShortCut = 45
      Visible = False
    end
    object Modifica7: TMenuItem
      Caption = '&Modifica'
      ShortCut = 13
    end
    object Exclui7: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
      Visible = False
    end
  end
  object PopupMenu10: TPopupMenu
    object MenuItem6: TMenuItem
      Caption = 'A&diciona'
      ShortCut = 45
    end
    object MenuItem7: TMenuItem
      Caption = '&Modifica'
      ShortCut = 13
    end
    object MenuItem8: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
  end
  inherited Panel_ToolBar: TPanel
    Width = 1000
    inherited Panel_TopToolBar: TPanel
      Width = 1000
      inherited ToolBar1: TToolBar
        Width = 1000
        inherited B_Novo: TSpeedButton
          Visible = False
        end
      end
    end
  end
  object Panel1: TPanel
    Top = 37
    Width = 1000
    Height = 176
    Align = alTop
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 48
      Caption = 'Fornecedor'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 64
      Width = 140
      Height = 21
      DataField = 'CGC_FORNECEDOR'
    end
    object b_fornecedor: TSpeedButton
      Left = 150
      Top = 63
      Width = 23
      Height = 22
      Caption = '...'
      Hint = 'Consulta Fornecedor'
      ShowHint = True
    end
    object DBText1: TDBText
      Left = 178
      Top = 67
      Width = 570
      Height = 17
      DataField = 'RAZAO_SOCIAL_FORNECEDOR'
    end
    object Label2: TLabel
      Left = 110
      Top = 6
      Caption = 'Nota'
    end
    object DBEdit4: TDBEdit
      Left = 110
      Top = 22
      Width = 64
      Height = 21
      DataField = 'NOTA_ENTRADA'
      TabOrder = 2
    end
    object DBEdit25: TDBEdit
      Left = 240
      Top = 22
      Width = 85
      Height = 21
      DataField = 'DOCUMENTO'
      TabOrder = 3
    end
    object Label29: TLabel
      Left = 265
      Top = 6
      Caption = 'a'
    end
    object DBEdit30: TDBEdit
      Left = 331
      Top = 22
      Width = 85
      Height = 21
      DataField = 'NUMERO_COMPLEMENTO'
      TabOrder = 4
    end
    object Label3: TLabel
      Left = 8
      Top = 90
      Caption = 'Empresa'
    end
    object DBEdit5: TDBEdit
      Left = 8
      Top = 106
      Width = 60
      Height = 21
      DataField = 'CODIGO_EMPRESA'
    end
    object b_empresa: TSpeedButton
      Left = 70
      Top = 105
      Width = 23
      Height = 22
      Caption = '...'
      Hint = 'Consulta Empresa'
      ShowHint = True
    end
    object DBText2: TDBText
      Left = 98
      Top = 109
      Width = 260
      Height = 17
      DataField = 'RAZAO_SOCIAL_EMPRESA'
    end
    object Label4: TLabel
      Left = 370
      Top = 90
      Caption = 'Categoria'
    end
    object DBEdit28: TDBEdit
      Left = 370
      Top = 106
      Width = 60
      Height = 21
      DataField = 'SEQUENCIAL_CATEGORIA_ENTRADA'
      TabOrder = 0
    end
    object b_categoria: TSpeedButton
      Left = 432
      Top = 105
      Width = 23
      Height = 22
      Caption = '...'
      Hint = 'Consulta Categoria'
      ShowHint = True
    end
    object DBText3: TDBText
      Left = 460
      Top = 109
      Width = 290
      Height = 17
    end
    object Label5: TLabel
      Left = 8
      Top = 132
      Caption = 'Propriedade Rural'
    end
    object DBEdit32: TDBEdit
      Left = 8
      Top = 148
      Width = 60
      Height = 21
      DataField = 'ID_PROPRIEDADE_RURAL'
    end
    object SpeedButton5: TSpeedButton
      Left = 70
      Top = 147
      Width = 23
      Height = 22
      Caption = '...'
      Hint = 'Consulta Propriedade Rural'
      ShowHint = True
    end
    object DBText11: TDBText
      Left = 98
      Top = 151
      Width = 260
      Height = 17
      DataField = 'PROPRIEDADE_RURAL'
    end
    object Label6: TLabel
      Left = 370
      Top = 132
      Caption = 'Chave de Acesso'
    end
    object DBEdit_ChaveAcessoNFe: TDBEdit
      Left = 370
      Top = 148
      Width = 330
      Height = 21
      DataField = 'CHAVE_ACESSO_NFE'
      Enabled = False
      Color = clMenu
    end
    object GroupBox1: TGroupBox
      Left = 760
      Top = 4
      Width = 160
      Height = 64
      Caption = 'Situação'
      object DBText4: TDBText
        Left = 8
        Top = 18
        Width = 140
        Height = 17
        DataField = 'DESCRICAO_SITUACAO'
      end
      object Label7: TLabel
        Left = 8
        Top = 40
        Caption = 'Senha'
      end
      object DBText5: TDBText
        Left = 48
        Top = 40
        Width = 100
        Height = 17
        DataField = 'SEQUENCIAL_NOTA_ENTRADA'
      end
    end
    object PnlControleTimbrado: TPanel
      Left = 704
      Top = 126
      Width = 292
      Height = 46
      BevelOuter = bvNone
      Visible = False
      object Label8: TLabel
        Left = 4
        Top = 4
        Caption = 'Timbrado'
      end
      object DBETimbrado: TDBEdit
        Left = 4
        Top = 20
        Width = 90
        Height = 21
        DataField = 'NUMERO_TIMBRADO'
        ReadOnly = True
        Color = clMenu
      end
      object Label9: TLabel
        Left = 100
        Top = 4
        Caption = 'Validade'
      end
      object DBText6: TDBText
        Left = 100
        Top = 24
        Width = 80
        Height = 17
        DataField = 'DATA_VALIDADE'
      end
      object Label10: TLabel
        Left = 186
        Top = 4
        Caption = 'Forma Pagamento'
      end
      object DBComboBox1: TDBComboBox
        Left = 186
        Top = 20
        Width = 100
        DataField = 'FORMA_PAGAMENTO'
        Items = (
          'CONTADO'
          'CREDITO')
      end
    end
  end
  object PageControl1: TPageControl
    Top = 213
    Width = 1000
    Height = 427
    Align = alClient
    ActivePage = TabSheet1
    object TabSheet1: TTabSheet
      Caption = 'Dados'
      object Panel3: TPanel
        Width = 992
        Height = 92
        Align = alTop
        BevelOuter = bvNone
        object Label11: TLabel
          Left = 8
          Top = 4
          Caption = 'Produtos'
        end
        object DBEdit37: TDBEdit
          Left = 8
          Top = 20
          Width = 116
          Height = 21
          DataField = 'TOTAL_PRODUTOS'
        end
        object Label12: TLabel
          Left = 130
          Top = 4
          Caption = 'Descontos'
        end
        object DBEdit39: TDBEdit
          Left = 130
          Top = 20
          Width = 116
          Height = 21
          DataField = 'DESCONTOS'
        end
        object Label13: TLabel
          Left = 252
          Top = 4
          Caption = 'Frete'
        end
        object DBEdit40: TDBEdit
          Left = 252
          Top = 20
          Width = 116
          Height = 21
          DataField = 'FRETE'
        end
        object Label14: TLabel
          Left = 374
          Top = 4
          Caption = 'Despesas Acessórias'
        end
        object DBEdit41: TDBEdit
          Left = 374
          Top = 20
          Width = 116
          Height = 21
          DataField = 'DESPESAS_ACESSORIAS'
        end
        object Label15: TLabel
          Left = 496
          Top = 4
          Caption = 'IPI'
        end
        object DBEdit43: TDBEdit
          Left = 496
          Top = 20
          Width = 116
          Height = 21
          DataField = 'VALOR_IPI'
        end
        object Label16: TLabel
          Left = 618
          Top = 4
          Caption = 'Serviço'
        end
        object DBEdit44: TDBEdit
          Left = 618
          Top = 20
          Width = 116
          Height = 21
          DataField = 'VALOR_SERVICO'
        end
        object Label17: TLabel
          Left = 740
          Top = 4
          Caption = 'ICMS Substituição'
        end
        object DBEdit48: TDBEdit
          Left = 740
          Top = 20
          Width = 116
          Height = 21
          DataField = 'SUBSTITUICAO_ICMS'
        end
        object Label18: TLabel
          Left = 862
          Top = 4
          Caption = 'Total'
        end
        object DBEdit42: TDBEdit
          Left = 862
          Top = 20
          Width = 116
          Height = 21
          DataField = 'VALOR_TOTAL'
        end
        object Label21: TLabel
          Left = 8
          Top = 46
          Caption = 'Emissão'
        end
        object DBDateEdit5: TDBDateEdit
          Left = 8
          Top = 62
          Width = 104
          Height = 21
          DataField = 'DATA_EMISSAO'
        end
        object Label22: TLabel
          Left = 118
          Top = 46
          Caption = 'Entrada'
        end
        object DBDateEdit3: TDBDateEdit
          Left = 118
          Top = 62
          Width = 104
          Height = 21
          DataField = 'DATA_ENTRADA'
        end
        object Label23: TLabel
          Left = 228
          Top = 46
          Caption = 'Espécie'
        end
        object DBEdit6: TDBEdit
          Left = 228
          Top = 62
          Width = 60
          Height = 21
          DataField = 'ESPECIE'
        end
        object Label24: TLabel
          Left = 294
          Top = 46
          Caption = 'Série'
        end
        object DBEdit7: TDBEdit
          Left = 294
          Top = 62
          Width = 40
          Height = 21
          DataField = 'SERIE'
        end
        object Label25: TLabel
          Left = 340
          Top = 46
          Caption = 'Moeda'
        end
        object DBEdit50: TDBEdit
          Left = 340
          Top = 62
          Width = 40
          Height = 21
          DataField = 'CODIGO_INDICE'
        end
        object SpeedButton8: TSpeedButton
          Left = 382
          Top = 61
          Width = 23
          Height = 22
          Caption = '...'
          Hint = 'Consulta Moeda'
          ShowHint = True
        end
        object DBText7: TDBText
          Left = 408
          Top = 65
          Width = 90
          Height = 17
          DataField = 'DESCRICAO_INDICE'
        end
        object Label26: TLabel
          Left = 504
          Top = 46
          Caption = 'Modelo Documento'
        end
        object DBEdtModeloDocumento: TDBEdit
          Left = 504
          Top = 62
          Width = 40
          Height = 21
          DataField = 'CODIGO_MODELO_DOCUMENTO'
        end
        object B_ModeloDocumento: TSpeedButton
          Left = 546
          Top = 61
          Width = 23
          Height = 22
          Caption = '...'
          Hint = 'Consulta Modelo de Documento'
          ShowHint = True
        end
        object DBText8: TDBText
          Left = 572
          Top = 65
          Width = 150
          Height = 17
          DataField = 'DESCRICAO_MODELO_DOCUMENTO'
        end
        object Label27: TLabel
          Left = 728
          Top = 46
          Caption = 'UF'
        end
        object DBLookupComboBox2: TDBLookupComboBox
          Left = 728
          Top = 62
          Width = 60
          DataField = 'UF'
          ListSource = DS_UF
          KeyField = 'UF'
          ListField = 'UF'
        end
        object Label28: TLabel
          Left = 796
          Top = 46
          Caption = 'UF Destino'
        end
        object DBLookupComboBox1: TDBLookupComboBox
          Left = 796
          Top = 62
          Width = 60
          DataField = 'UF_DESTINO'
          ListSource = DS_UF_Destino
          KeyField = 'UF'
          ListField = 'UF'
        end
      end
      object pnlReformaTributaria: TPanel
        Top = 92
        Width = 992
        Height = 46
        Align = alTop
        BevelOuter = bvNone
        Visible = False
        object Label32: TLabel
          Left = 8
          Top = 4
          Caption = 'Total CBS'
        end
        object DBEdit2: TDBEdit
          Left = 8
          Top = 20
          Width = 104
          Height = 21
          DataField = 'VALOR_TOTAL_CBS'
          Enabled = False
        end
        object Label33: TLabel
          Left = 118
          Top = 4
          Caption = 'Total IBS'
        end
        object DBEdit3: TDBEdit
          Left = 118
          Top = 20
          Width = 104
          Height = 21
          DataField = 'VALOR_TOTAL_IBS'
          Enabled = False
        end
      end
      object GroupBox2: TGroupBox
        Top = 138
        Width = 992
        Height = 170
        Align = alTop
        Caption = 'Complemento'
        object PnlTransportadora: TPanel
          Width = 988
          Height = 84
          Align = alTop
          BevelOuter = bvNone
          object Label58: TLabel
            Left = 8
            Top = 4
            Caption = 'Transportadora'
          end
          object DBEdit52: TDBEdit
            Left = 8
            Top = 20
            Width = 60
            Height = 21
            DataField = 'SEQUENCIAL_TRANSPORTADORA'
          end
          object SpeedButton10: TSpeedButton
            Left = 70
            Top = 19
            Width = 23
            Height = 22
            Caption = '...'
            Hint = 'Consulta Transportadora'
            ShowHint = True
          end
          object DBText16: TDBText
            Left = 98
            Top = 23
            Width = 220
            Height = 17
            DataField = 'RAZAO_SOCIAL_TRANSPORTADORA'
          end
          object Label62: TLabel
            Left = 330
            Top = 4
            Caption = 'Placa Veículo / UF'
          end
          object DBEdit55: TDBEdit
            Left = 330
            Top = 20
            Width = 80
            Height = 21
            DataField = 'PLACA_VEICULO'
          end
          object DBEdit15: TDBEdit
            Left = 414
            Top = 20
            Width = 36
            Height = 21
            DataField = 'UF_PLACA'
          end
          object Label20: TLabel
            Left = 460
            Top = 4
            Caption = 'Modalidade Transporte'
          end
          object DBEdit17: TDBEdit
            Left = 460
            Top = 20
            Width = 40
            Height = 21
            DataField = 'CODIGO_MODALIDADE_TRANSPORTE'
          end
          object b_modalidade: TSpeedButton
            Left = 502
            Top = 19
            Width = 23
            Height = 22
            Caption = '...'
            Hint = 'Consulta Modalidade de Transporte'
            ShowHint = True
          end
          object DBText19: TDBText
            Left = 530
            Top = 23
            Width = 200
            Height = 17
            DataField = 'DESCRICAO_MODALIDADE_TRANSP'
          end
          object Label38: TLabel
            Left = 740
            Top = 4
            Caption = 'Modalidade Frete'
          end
          object DBLookupComboBox3: TDBLookupComboBox
            Left = 740
            Top = 20
            Width = 240
            DataField = 'TIPO_FRETE'
            ListSource = DS_ModalidadeFrete
            KeyField = 'CODIGO'
            ListField = 'DESCRICAO'
          end
          object Label63: TLabel
            Left = 8
            Top = 44
            Caption = 'Peso Bruto'
          end
          object DBEdit54: TDBEdit
            Left = 8
            Top = 60
            Width = 90
            Height = 21
            DataField = 'PESO_BRUTO'
          end
          object Label64: TLabel
            Left = 104
            Top = 44
            Caption = 'Peso Líquido'
          end
          object DBEdit56: TDBEdit
            Left = 104
            Top = 60
            Width = 90
            Height = 21
            DataField = 'PESO_LIQUIDO'
          end
          object Label65: TLabel
            Left = 200
            Top = 44
            Caption = 'Espécie Volumes'
          end
          object DBEdit53: TDBEdit
            Left = 200
            Top = 60
            Width = 120
            Height = 21
            DataField = 'ESPECIE_VOLUMES'
          end
        end
        object PnlComplemento: TPanel
          Top = 84
          Width = 988
          Height = 67
          Align = alTop
          BevelOuter = bvNone
          object Label57: TLabel
            Left = 8
            Top = 4
            Caption = 'Ordem Compra Gado'
          end
          object DBEdit51: TDBEdit
            Left = 8
            Top = 20
            Width = 80
            Height = 21
            DataField = 'ID_ORDEM_COMPRA_GADO'
          end
          object SpeedButton9: TSpeedButton
            Left = 90
            Top = 19
            Width = 23
            Height = 22
            Caption = '...'
            Hint = 'Consulta Ordem de Compra de Gado'
            ShowHint = True
          end
          object Label59: TLabel
            Left = 130
            Top = 4
            Caption = 'Município Origem'
          end
          object DBEdit19: TDBEdit
            Left = 130
            Top = 20
            Width = 60
            Height = 21
            DataField = 'ORIGEM_FRETE'
          end
          object btnCidadeOrigem: TSpeedButton
            Left = 192
            Top = 19
            Width = 23
            Height = 22
            Caption = '...'
            Hint = 'Consulta Município'
            ShowHint = True
          end
          object DBText17: TDBText
            Left = 220
            Top = 23
            Width = 160
            Height = 17
            DataField = 'CID_ORIG_DESC'
          end
          object Label60: TLabel
            Left = 390
            Top = 4
            Caption = 'Município Destino'
          end
          object DBEdit22: TDBEdit
            Left = 390
            Top = 20
            Width = 60
            Height = 21
            DataField = 'DESTINO_FRETE'
          end
          object btnCidadeDestino: TSpeedButton
            Left = 452
            Top = 19
            Width = 23
            Height = 22
            Caption = '...'
            Hint = 'Consulta Município'
            ShowHint = True
          end
          object DBText18: TDBText
            Left = 480
            Top = 23
            Width = 160
            Height = 17
            DataField = 'CID_DEST_DESC'
          end
        end
      end
      object Panel4: TPanel
        Top = 308
        Width = 992
        Height = 86
        Align = alTop
        BevelOuter = bvNone
        object Label30: TLabel
          Left = 8
          Top = 4
          Caption = 'Observações'
        end
        object DBMemo1: TDBMemo
          Left = 8
          Top = 20
          Width = 480
          Height = 60
          DataField = 'OBSERVACOES'
        end
        object Label31: TLabel
          Left = 500
          Top = 4
          Caption = 'Observação Livro Fiscal'
        end
        object DBMemoOBSLivro: TDBMemo
          Left = 500
          Top = 20
          Width = 480
          Height = 60
          DataField = 'OBSERVACAO_MANUAL_LIVRO'
        end
      end
      object pnlEmpenho: TPanel
        Top = 394
        Width = 992
        Height = 46
        Align = alTop
        BevelOuter = bvNone
        object Label52: TLabel
          Left = 8
          Top = 4
          Caption = 'Empenho'
        end
        object DBEdit46: TDBEdit
          Left = 8
          Top = 20
          Width = 90
          Height = 21
          DataField = 'CODIGO_EMPENHO'
        end
        object SpeedButton6: TSpeedButton
          Left = 100
          Top = 19
          Width = 23
          Height = 22
          Caption = '...'
          Hint = 'Consulta Empenho'
          ShowHint = True
        end
        object DBText12: TDBText
          Left = 128
          Top = 23
          Width = 220
          Height = 17
          DataField = 'DESCRICAO_EMPENHO'
        end
        object Label53: TLabel
          Left = 360
          Top = 4
          Caption = 'Objeto Custo'
        end
        object DBEdit47: TDBEdit
          Left = 360
          Top = 20
          Width = 60
          Height = 21
          DataField = 'CODIGO_OBJETO_CUSTO'
        end
        object SpeedButton7: TSpeedButton
          Left = 422
          Top = 19
          Width = 23
          Height = 22
          Caption = '...'
          Hint = 'Consulta Objeto de Custo'
          ShowHint = True
        end
        object DBText13: TDBText
          Left = 450
          Top = 23
          Width = 220
          Height = 17
          DataField = 'DESCRICAO_OBJETO_CUSTO'
        end
      end
      object pnlNotaEnergiaEletrica: TPanel
        Top = 440
        Width = 992
        Height = 46
        Align = alTop
        BevelOuter = bvNone
        Visible = False
        object Label54: TLabel
          Left = 8
          Top = 4
          Caption = 'Tipo Ligação'
        end
        object cmbTipoLigacao: TDBLookupComboBox
          Left = 8
          Top = 20
          Width = 160
          DataField = 'CODIGO_TIPO_LIGACAO'
          ListSource = dsTipoLigacao
          KeyField = 'CODIGO'
          ListField = 'DESCRICAO'
        end
        object Label55: TLabel
          Left = 180
          Top = 4
          Caption = 'Grupo Tensão'
        end
        object cmbGrupoTensao: TDBLookupComboBox
          Left = 180
          Top = 20
          Width = 240
          DataField = 'CODIGO_GRUPO_TENSAO'
          ListSource = dsGrupoTensao
          KeyField = 'CODIGO'
          ListField = 'DESCRICAO'
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Itens'
      object pnlModificaItem: TPanel
        Width = 90
        Align = alRight
        BevelOuter = bvNone
        object b_modifica_item: TSpeedButton
          Left = 4
          Top = 4
          Width = 80
          Height = 22
          Caption = '&Modifica'
          Hint = 'Modifica registro'
          ShowHint = True
        end
      end
      object DBGrid3: TDBGrid
        Align = alClient
        DataSource = DS_Item_Entrada
        ReadOnly = True
        PopupMenu = PopupMenuItens
        Columns = <
          item
            FieldName = 'MATERIAL'
            Title.Caption = 'Material'
          end
          item
            FieldName = 'CODIGO_MATERIAL_FORNECEDOR'
            Title.Caption = 'Cód Fabricante'
          end
          item
            FieldName = 'NOME_MATERIAL'
            Title.Caption = 'Nome'
          end
          item
            FieldName = 'NOTA_REMESSA'
            Title.Caption = 'Nota Remessa'
          end
          item
            FieldName = 'ALMOXARIFADO'
            Title.Caption = 'Almox.'
          end
          item
            FieldName = 'QUANTIDADE_CONVERSAO'
            Title.Caption = 'Quantidade'
          end
          item
            FieldName = 'UNIDADE_ENTRADA'
            Title.Caption = 'Und'
          end
          item
            FieldName = 'VALOR_UNITARIO_ITEM'
            Title.Caption = 'Unitário'
          end
          item
            FieldName = 'VALOR_TOTAL'
            Title.Caption = 'Valor Total'
          end
          item
            FieldName = 'ICMS'
            Title.Caption = 'ICMS'
          end
          item
            FieldName = 'PERCENTUAL_DESCONTO'
            Title.Caption = '% Desconto'
          end
          item
            FieldName = 'VALOR_DESCONTO'
            Title.Caption = 'Desconto'
          end
          item
            FieldName = 'PERCENTUAL_ACRESCIMO'
            Title.Caption = '% Acréscimo'
          end
          item
            FieldName = 'VALOR_ACRESCIMO'
            Title.Caption = 'Acréscimo'
          end
          item
            FieldName = 'CUSTO_MEDIO_1'
            Title.Caption = 'Custo Médio'
          end>
      end
    end
    object TabSheet7: TTabSheet
      Caption = 'Itens'
      object pnlModificaDescrito: TPanel
        Width = 90
        Align = alRight
        BevelOuter = bvNone
        object SpeedButton2: TSpeedButton
          Left = 4
          Top = 4
          Width = 80
          Height = 22
          Caption = '&Modifica'
          Hint = 'Modifica registro'
          ShowHint = True
        end
      end
      object DBGrid1: TDBGrid
        Align = alClient
        DataSource = DS_ItemNotaServico
        ReadOnly = True
        Columns = <
          item
            FieldName = 'DESCRICAO'
            Title.Caption = 'Produto'
          end
          item
            FieldName = 'CODIGO_UNIDADE_MEDIDA'
            Title.Caption = 'Unid'
          end
          item
            FieldName = 'PESO'
            Title.Caption = 'Peso'
          end
          item
            FieldName = 'QUANTIDADE'
            Title.Caption = 'Quantidade'
          end
          item
            FieldName = 'VALOR_UNITARIO'
            Title.Caption = 'Valor Unitário'
          end
          item
            FieldName = 'Valor Total'
            Title.Caption = 'Valor Total'
          end
          item
            FieldName = 'ALIQUOTA_ICMS'
            Title.Caption = 'Alíquota ICMS'
          end
          item
            FieldName = 'REDUCAO_ICMS'
            Title.Caption = 'Redução ICMS'
          end>
      end
    end
    object TabSheet8: TTabSheet
      Caption = 'Itens'
      object Panel5: TPanel
        Width = 90
        Align = alRight
        BevelOuter = bvNone
        object SpeedButton3: TSpeedButton
          Left = 4
          Top = 4
          Width = 80
          Height = 22
          Caption = '&Modifica'
          Hint = 'Modifica registro'
          ShowHint = True
        end
      end
      object DBGrid2: TDBGrid
        Align = alClient
        DataSource = DS_ItemEspecieNota
        ReadOnly = True
        PopupMenu = PopupMenu6
        Columns = <
          item
            FieldName = 'ESPECIE'
            Title.Caption = 'Produto'
          end
          item
            FieldName = 'UNIDADE'
            Title.Caption = 'Unid'
          end
          item
            FieldName = 'QUANTIDADE'
            Title.Caption = 'Quantidade'
          end
          item
            FieldName = 'VALOR_UNITARIO'
            Title.Caption = 'Valor Unitário'
          end
          item
            FieldName = 'VALOR_TOTAL'
            Title.Caption = 'Valor Total'
          end
          item
            FieldName = 'ALIQUOTA_ICMS'
            Title.Caption = 'Alíquota ICMS'
          end>
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Itens'
      object Panel6: TPanel
        Width = 90
        Align = alRight
        BevelOuter = bvNone
        object b_modifica_item_devolucao: TSpeedButton
          Left = 4
          Top = 4
          Width = 80
          Height = 22
          Caption = '&Modifica'
          Hint = 'Modifica registro'
          ShowHint = True
        end
      end
      object DBGrid8: TDBGrid
        Align = alClient
        DataSource = DS_Item_Devolucao
        ReadOnly = True
        PopupMenu = PopupMenuDevolucao
        Columns = <
          item
            FieldName = 'CODIGO_PRODUTO'
            Title.Caption = 'Produto'
          end
          item
            FieldName = 'DESCRICAO_PRODUTO'
            Title.Caption = 'Descrição'
          end
          item
            FieldName = 'QUANTIDADE'
            Title.Caption = 'Quantidade'
          end
          item
            FieldName = 'PESO'
            Title.Caption = 'Peso'
          end
          item
            FieldName = 'CODIGO_UNIDADE_MEDIDA'
            Title.Caption = 'Unid'
          end
          item
            FieldName = 'VALOR_UNITARIO'
            Title.Caption = 'Valor Unitário'
          end
          item
            FieldName = 'VALOR_TOTAL'
            Title.Caption = 'Valor Total'
          end>
      end
    end
    object TabSheet10: TTabSheet
      Caption = 'Itens'
      object pnlModificaServico: TPanel
        Width = 90
        Align = alRight
        BevelOuter = bvNone
        object SpeedButton1: TSpeedButton
          Left = 4
          Top = 4
          Width = 80
          Height = 22
          Caption = '&Modifica'
          Hint = 'Modifica registro'
          ShowHint = True
        end
      end
      object DBGrid10: TDBGrid
        Align = alClient
        DataSource = DS_Item_Entrada
        ReadOnly = True
        PopupMenu = PopupMenuItens
        Columns = <
          item
            FieldName = 'MATERIAL'
            Title.Caption = 'Serviço'
          end
          item
            FieldName = 'NOME_MATERIAL'
            Title.Caption = 'Nome'
          end
          item
            FieldName = 'ALMOXARIFADO'
            Title.Caption = 'Almox.'
          end
          item
            FieldName = 'QUANTIDADE_CONVERSAO'
            Title.Caption = 'Quantidade'
          end
          item
            FieldName = 'UNIDADE_ENTRADA'
            Title.Caption = 'Und'
          end
          item
            FieldName = 'VALOR_UNITARIO_ITEM'
            Title.Caption = 'Unitário'
          end
          item
            FieldName = 'VALOR_TOTAL'
            Title.Caption = 'Valor Total'
          end
          item
            FieldName = 'ICMS'
            Title.Caption = 'ICMS'
          end
          item
            FieldName = 'PERCENTUAL_DESCONTO'
            Title.Caption = '% Desconto'
          end
          item
            FieldName = 'VALOR_DESCONTO'
            Title.Caption = 'Desconto'
          end
          item
            FieldName = 'PERCENTUAL_ACRESCIMO'
            Title.Caption = '% Acréscimo'
          end
          item
            FieldName = 'VALOR_ACRESCIMO'
            Title.Caption = 'Acréscimo'
          end
          item
            FieldName = 'CUSTO_MEDIO_1'
            Title.Caption = 'Custo Médio'
          end>
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'Impostos'
      object GrIcmsIpi: TGroupBox
        Width = 992
        Height = 180
        Align = alTop
        Caption = 'ICMS/IPI/PIS/COFINS/ISS'
        object Panel7: TPanel
          Width = 90
          Align = alRight
          BevelOuter = bvNone
          object b_update_tributacao: TSpeedButton
            Left = 4
            Top = 4
            Width = 80
            Height = 22
            Caption = '&Modifica'
            Hint = 'Modifica registro'
            ShowHint = True
          end
        end
        object DBGrid4: TDBGrid
          Align = alClient
          DataSource = ds_grid_tributacao
          ReadOnly = True
          PopupMenu = PopupMenu3
          Columns = <
            item
              FieldName = 'TIPO_IMPOSTO'
              Title.Caption = 'Tipo Imposto'
            end
            item
              FieldName = 'CODIGO_NATUREZA_OPERACAO'
              Title.Caption = 'Natureza'
            end
            item
              FieldName = 'DESCRICAO_NATUREZA_OPERACAO'
              Title.Caption = 'Descrição'
            end
            item
              FieldName = 'TRIBUTACAO'
              Title.Caption = 'Tipo'
            end
            item
              FieldName = 'BASE_CALCULO'
              Title.Caption = 'Base Cálculo'
            end
            item
              FieldName = 'ALIQUOTA'
              Title.Caption = 'Aliquota'
            end
            item
              FieldName = 'IMPOSTO_CREDITADO'
              Title.Caption = 'Valor Imposto'
            end
            item
              FieldName = 'OBSERVACOES'
              Title.Caption = 'Observações'
            end>
        end
      end
      object GrOutrosImpostos: TGroupBox
        Top = 180
        Width = 992
        Height = 180
        Align = alTop
        Caption = 'Outros Impostos'
        object Panel8: TPanel
          Width = 90
          Align = alRight
          BevelOuter = bvNone
          object b_adiciona_outros_impostos: TSpeedButton
            Left = 4
            Top = 4
            Width = 80
            Height = 22
            Caption = '&Adiciona'
            Hint = 'Adiciona registro'
            ShowHint = True
          end
          object b_modifica_outros_impostos: TSpeedButton
            Left = 4
            Top = 30
            Width = 80
            Height = 22
            Caption = 'M&odifica'
            Hint = 'Modifica registro'
            ShowHint = True
          end
          object b_del_tributacao: TSpeedButton
            Left = 4
            Top = 56
            Width = 80
            Height = 22
            Caption = 'E&xclui'
            Hint = 'Exclui registro'
            ShowHint = True
          end
        end
        object DBGrid5: TDBGrid
          Align = alClient
          DataSource = DS_Outra_Tributacao
          ReadOnly = True
          PopupMenu = PopupMenu4
          Columns = <
            item
              FieldName = 'NOME_IMPOSTO'
              Title.Caption = 'Imposto'
            end
            item
              FieldName = 'CODIGO_NATUREZA_OPERACAO'
              Title.Caption = 'Natureza'
            end
            item
              FieldName = 'BASE_CALCULO'
              Title.Caption = 'Base Cálculo'
            end
            item
              FieldName = 'ALIQUOTA'
              Title.Caption = 'Alíquota'
            end
            item
              FieldName = 'IMPOSTO_CREDITADO'
              Title.Caption = 'Valor'
            end>
        end
      end
    end
    object TabSheet5: TTabSheet
      Caption = 'Rateio de Frete'
      object Panel9: TPanel
        Width = 90
        Align = alRight
        BevelOuter = bvNone
        object b_ModificaFrete: TSpeedButton
          Left = 4
          Top = 4
          Width = 80
          Height = 22
          Caption = 'M&odifica'
          Hint = 'Modifica registro '
          ShowHint = True
        end
      end
      object DBGrid6: TDBGrid
        Align = alClient
        DataSource = DS_Frete_Nota
        PopupMenu = PopupMenu7
        ReadOnly = True
        Columns = <
          item
            FieldName = 'ESPECIE'
            Title.Caption = 'Esp.'
          end
          item
            FieldName = 'NOTA_ENTRADA'
            Title.Caption = 'Nota Entrada'
          end
          item
            FieldName = 'SERIE'
            Title.Caption = 'Sér.'
          end
          item
            FieldName = 'CODIGO_FORNECEDOR'
            Title.Caption = 'Fornecedor'
          end
          item
            FieldName = 'RAZAO_SOCIAL'
            Title.Caption = 'Razão Social'
          end
          item
            FieldName = 'VALOR_TOTAL'
            Title.Caption = 'Valor'
          end>
      end
    end
    object TabSheet6: TTabSheet
      Caption = 'Conferência'
      TabVisible = False
      object DBGrid7: TDBGrid
        Align = alClient
        DataSource = DS_Compra
        ReadOnly = True
        Columns = <
          item
            FieldName = 'TIPO'
            Title.Caption = 'Tipo'
          end
          item
            FieldName = 'OCORRENCIA'
            Title.Caption = 'Ocorrência'
          end
          item
            FieldName = 'VALOR_A'
            Title.Caption = 'Valor A'
          end
          item
            FieldName = 'VALOR_B'
            Title.Caption = 'Valor B'
          end
          item
            FieldName = 'DATA_BAIXA_DIVERGENCIA'
            Title.Caption = 'Data da Baixa'
          end
          item
            FieldName = 'USUARIO_BAIXA_DIVERGENCIA'
            Title.Caption = 'Usuário'
          end
          item
            FieldName = 'JUSTIFICATIVA_BAIXA_DIVERGEN'
            Title.Caption = 'Justificativa'
          end>
      end
    end
    object TabSheet9: TTabSheet
      Caption = 'Financeiro'
      object GroupBox3: TGroupBox
        Align = alClient
        Caption = 'Distribuição Financeira'
        object Panel20: TPanel
          Width = 90
          Align = alRight
          BevelOuter = bvNone
          object b_AdicionaCusto: TSpeedButton
            Left = 4
            Top = 4
            Width = 80
            Height = 22
            Caption = '&Adiciona'
            Hint = 'Adiciona registro '
            ShowHint = True
          end
          object b_ModificaCusto: TSpeedButton
            Left = 4
            Top = 30
            Width = 80
            Height = 22
            Caption = 'M&odifica'
            Hint = 'Modifica registro '
            ShowHint = True
          end
          object b_ExcluiCusto: TSpeedButton
            Left = 4
            Top = 56
            Width = 80
            Height = 22
            Caption = 'E&xclui   '
            Hint = 'Exclui registro '
            ShowHint = True
          end
        end
        object Panel19: TPanel
          Height = 33
          Align = alTop
          BevelOuter = bvNone
          object Label56: TLabel
            Left = 8
            Top = 10
            Caption = 'Tabela'
          end
          object Edit2: TEdit
            Left = 48
            Top = 6
            Width = 64
            Height = 21
            TabOrder = 0
          end
          object SpeedButton11: TSpeedButton
            Left = 114
            Top = 6
            Width = 23
            Height = 22
            Hint = 'Consulta Tabela de Rateio'
            ShowHint = True
          end
          object SpeedButton12: TSpeedButton
            Left = 140
            Top = 6
            Width = 80
            Height = 22
            Caption = 'Distribuir'
            Hint = 'Inclui a Distribuição Financeira pela Tabela'
            ShowHint = True
          end
          object Label39: TLabel
            Left = 228
            Top = 10
            Caption = ''
          end
        end
        object Panel21: TPanel
          Height = 28
          Align = alBottom
          BevelOuter = bvNone
          object Label66: TLabel
            Left = 8
            Top = 6
            Caption = 'Valor Nota'
          end
          object DBText20: TDBText
            Left = 72
            Top = 6
            Width = 100
            Height = 17
            DataField = 'VALOR_TOTAL'
          end
          object Label67: TLabel
            Left = 184
            Top = 6
            Caption = 'Distribuído'
          end
          object DBText21: TDBText
            Left = 252
            Top = 6
            Width = 100
            Height = 17
            DataSource = DS_Total_Custo
            DataField = 'VALOR_DISTRIBUIDO'
          end
          object Label68: TLabel
            Left = 364
            Top = 6
            Caption = 'A Distribuir'
          end
          object DBText22: TDBText
            Left = 436
            Top = 6
            Width = 100
            Height = 17
            DataSource = DS_Total_Custo
            DataField = 'A_DISTRIBUIR'
          end
        end
        object DBGrid9: TDBGrid
          Align = alClient
          DataSource = DS_DistribuicaoCusto
          PopupMenu = PopupMenu10
          ReadOnly = True
          Columns = <
            item
              FieldName = 'CODIGO_EMPENHO'
              Title.Caption = 'Cód.'
            end
            item
              FieldName = 'DESCRICAO_EMPENHO'
              Title.Caption = 'Empenho'
            end
            item
              FieldName = 'CODIGO_OBJETO_CUSTO'
              Title.Caption = 'Cód.'
            end
            item
              FieldName = 'DESCRICAO_OBJETO_CUSTO'
              Title.Caption = 'Objeto Custo'
            end
            item
              FieldName = 'CONTA'
              Title.Caption = 'Cód.'
            end
            item
              FieldName = 'DESCRICAO_CONTA_CONTABIL'
              Title.Caption = 'Conta Contábil'
            end
            item
              FieldName = 'VALOR'
              Title.Caption = 'Valor'
            end>
        end
      end
    end
  end
end
