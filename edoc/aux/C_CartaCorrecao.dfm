inherited F_CartaCorrecaoBase: TF_CartaCorrecaoBase
  Width = 1000
  Height = 520
  Caption = 'Carta de Correção Eletrônica '
  inherited PopupMenu1: TPopupMenu
    inherited Altera1: TMenuItem
      Visible = False
    end
    inherited Exclui1: TMenuItem
      Visible = False
    end
    inherited Imprime1: TMenuItem
      Caption = '&Imprime'
    end
    object ReenviarEmail1: TMenuItem
      Caption = 'Reenviar Email'
      ShortCut = 16466
    end
    object Preview1: TMenuItem
      Caption = 'Pre&view'
      ShortCut = 16470
    end
  end
  object Q_NFe: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_NFe: TDataSource
    DataSet = Q_NFe
  end
  object Q_buscaEvento: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_DadosEmail: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Parametros: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_UsuarioPreferencias: TQuery
    DatabaseName = 'Data_Base'
  end
  inherited Panel_ToolBar: TPanel
    Width = 1000
    inherited Panel_TopToolBar: TPanel
      Width = 1000
      inherited ToolBar1: TToolBar
        Width = 1000
        inherited B_Novo: TSpeedButton
          Caption = 'Novo'
          Hint = 'Nova carta de correção'
        end
        inherited B_Altera: TSpeedButton
          Visible = False
        end
        inherited B_Exclui: TSpeedButton
          Visible = False
        end
        inherited B_Localiza: TSpeedButton
          Visible = False
        end
        object btnReenviarEmail: TSpeedButton
          Left = 248
          Width = 90
          Height = 33
          Caption = '&Reenviar Email'
          Hint = 'Reenviar XML da CCe ao destinatário'
          ShowHint = True
          Flat = True
        end
        object btnPreview: TSpeedButton
          Left = 338
          Width = 60
          Height = 33
          Caption = 'Pre&view'
          Hint = 'Preview CCe'
          ShowHint = True
          Flat = True
        end
        inherited B_Print: TSpeedButton
          Left = 398
          Caption = 'Im&prime'
          Hint = 'Imprimir CCe'
        end
        inherited ToolButton2: TToolButton
          Left = 458
        end
        inherited B_Sair: TSpeedButton
          Left = 466
          Caption = 'Sair'
        end
      end
    end
  end
  inherited Template_Panel1: TPanel
    Width = 1000
    object pnlCabecalho: TPanel
      Width = 1000
      Height = 76
      Align = alTop
      BevelOuter = bvNone
      object lblCodigo: TLabel
        Left = 8
        Top = 8
        Caption = 'Código'
      end
      object dbCodigo: TDBText
        Left = 125
        Top = 8
        Width = 60
        Height = 17
        DataSource = DS_NFe
        DataField = 'CODIGO_ENTIDADE'
      end
      object lblEspecie: TLabel
        Left = 195
        Top = 8
        Caption = 'Espécie'
      end
      object dbEspecie: TDBText
        Left = 245
        Top = 8
        Width = 50
        Height = 17
        DataSource = DS_NFe
        DataField = 'ESPECIE'
      end
      object lblSerie: TLabel
        Left = 300
        Top = 8
        Caption = 'Série'
      end
      object dbSerie: TDBText
        Left = 335
        Top = 8
        Width = 35
        Height = 17
        DataSource = DS_NFe
        DataField = 'SERIE'
      end
      object lblNumero: TLabel
        Left = 375
        Top = 8
        Caption = 'Número'
      end
      object dbNumero: TDBText
        Left = 425
        Top = 8
        Width = 80
        Height = 17
        DataSource = DS_NFe
        DataField = 'NUMERO_DOCUMENTO'
      end
      object lblChave: TLabel
        Left = 515
        Top = 8
        Caption = 'Chave de Acesso'
      end
      object dbChave: TDBText
        Left = 615
        Top = 8
        Width = 330
        Height = 17
        DataSource = DS_NFe
        DataField = 'CHAVE_ACESSO'
      end
      object lblDataEmissao: TLabel
        Left = 8
        Top = 30
        Caption = 'Data Emissão'
      end
      object dbDataEmissao: TDBText
        Left = 125
        Top = 30
        Width = 80
        Height = 17
        DataSource = DS_NFe
        DataField = 'DATA_EMISSAO'
      end
      object lblData: TLabel
        Left = 215
        Top = 30
        Caption = 'Data Saída'
      end
      object dbData: TDBText
        Left = 300
        Top = 30
        Width = 80
        Height = 17
        DataSource = DS_NFe
        DataField = 'DATA_SAIDA_ENTRADA'
      end
      object lblCnpj: TLabel
        Left = 390
        Top = 30
        Caption = 'CNPJ/CPF'
      end
      object dbCnpj: TDBText
        Left = 455
        Top = 30
        Width = 120
        Height = 17
        DataSource = DS_NFe
        DataField = 'CNPJ_CPF_DEST'
      end
      object lblValor: TLabel
        Left = 590
        Top = 30
        Caption = 'Valor Total'
      end
      object dbValor: TDBText
        Left = 665
        Top = 30
        Width = 100
        Height = 17
        DataSource = DS_NFe
        DataField = 'VALOR_TOTAL'
      end
      object lblEntidade: TLabel
        Left = 8
        Top = 52
        Caption = 'Razão Social'
      end
      object dbNome: TDBText
        Left = 125
        Top = 52
        Width = 600
        Height = 17
        DataSource = DS_NFe
        DataField = 'NOME_DEST'
      end
    end
    object DBGrid1: TDBGrid
      Top = 76
      Width = 1000
      Align = alClient
      DataSource = DS_MainTable
      ReadOnly = True
      Columns = <
      item
        FieldName = 'SEQUENCIAL_EVENTO'
        Title.Caption = 'Id Evento'
        Width = 60
      end
      item
        FieldName = 'NUMERO_PROTOCOLO'
        Title.Caption = 'Protocolo'
        Width = 120
      end
      item
        FieldName = 'DATA_REGISTRO_EVENTO'
        Title.Caption = 'Registrado em'
        Width = 120
      end
      item
        FieldName = 'CRIACAO'
        Title.Caption = 'Criado em'
        Width = 170
      end
      item
        FieldName = 'TEXTO_CORRECAO'
        Title.Caption = 'Texto Correção'
        Width = 330
        ReadOnly = True
      end
      item
        FieldName = 'EMAIL'
        Title.Caption = 'Último Email'
        Width = 170
      end>
    end
  end
end
