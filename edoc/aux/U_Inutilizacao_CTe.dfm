inherited F_Inutilizacao_CTe: TF_Inutilizacao_CTe
  Width = 820
  Height = 480
  Caption = 'Inutilização CTe'
  object Q_inutilizacaoCTe: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
  end
  object DS_inutilizacaoCTe: TDataSource
    DataSet = Q_inutilizacaoCTe
  end
  object Q_Inutilizacoes: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Inutilizacoes: TDataSource
    DataSet = Q_Inutilizacoes
  end
  object Q_Empresa: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_BuscaEntidade: TQuery
    DatabaseName = 'Data_Base'
  end
  inherited Panel_ToolBar: TPanel
    Width = 820
    inherited Panel_TopToolBar: TPanel
      Width = 820
      inherited ToolBar1: TToolBar
        Width = 820
        inherited B_Novo: TSpeedButton
          Visible = False
          Enabled = False
        end
        inherited B_Grava: TSpeedButton
          Caption = '&Inutilizar'
          Hint = 'Inutiliza faixa de numeração'
        end
      end
    end
  end
  object pnlEdicao: TPanel
    Top = 37
    Width = 820
    Height = 140
    Align = alTop
    BevelOuter = bvNone
    object lblEmpresa: TLabel
      Left = 8
      Top = 8
      Caption = 'Empresa'
    end
    object cbEmpresa: TComboBox
      Left = 8
      Top = 24
      Width = 380
      Style = csDropDownList
      TabOrder = 0
    end
    object lblEmitente: TLabel
      Left = 400
      Top = 8
      Caption = 'Emitente'
    end
    object edtEmitente: TNumEdit
      Left = 400
      Top = 24
      Width = 90
      Height = 21
      Decimals = 0
      TabOrder = 1
    end
    object sbEmitente: TSpeedButton
      Left = 492
      Top = 24
      Width = 23
      Height = 21
      Caption = '...'
      Hint = 'Pesquisar emitente'
      ShowHint = True
    end
    object lblNomeEmitente: TLabel
      Left = 520
      Top = 28
      Width = 290
    end
    object lblSerie: TLabel
      Left = 8
      Top = 52
      Caption = 'Série'
    end
    object edtSerie: TDBEdit
      Left = 8
      Top = 68
      Width = 60
      Height = 21
      DataSource = DS_inutilizacaoCTe
      DataField = 'SERIE'
      MaxLength = 3
      TabOrder = 2
    end
    object lblFaixaInicial: TLabel
      Left = 80
      Top = 52
      Caption = 'Faixa Inicial'
    end
    object edtFaixaInicial: TDBEdit
      Left = 80
      Top = 68
      Width = 100
      Height = 21
      DataSource = DS_inutilizacaoCTe
      DataField = 'NUMERO_INICIAL'
      TabOrder = 3
    end
    object lblFaixaFinal: TLabel
      Left = 192
      Top = 52
      Caption = 'Faixa Final'
    end
    object edtFaixaFinal: TDBEdit
      Left = 192
      Top = 68
      Width = 100
      Height = 21
      DataSource = DS_inutilizacaoCTe
      DataField = 'NUMERO_FINAL'
      TabOrder = 4
    end
    object lblMotivo: TLabel
      Left = 8
      Top = 94
      Caption = 'Motivo'
    end
    object edtMotivo: TDBEdit
      Left = 8
      Top = 110
      Width = 800
      Height = 21
      DataSource = DS_inutilizacaoCTe
      DataField = 'MOTIVO'
      MaxLength = 60
      TabOrder = 5
    end
  end
  object DBGrid1: TDBGrid
    Top = 177
    Width = 820
    Align = alClient
    DataSource = DS_Inutilizacoes
    ReadOnly = True
    Columns = <
      item
        FieldName = 'SERIE'
        Title.Caption = 'Série'
        Width = 50
      end
      item
        FieldName = 'NUMERO_INICIAL'
        Title.Caption = 'Faixa Inicial'
        Width = 80
      end
      item
        FieldName = 'NUMERO_FINAL'
        Title.Caption = 'Faixa Final'
        Width = 80
      end
      item
        FieldName = 'MOTIVO_FORMATADO'
        Title.Caption = 'Motivo'
        Width = 300
      end
      item
        FieldName = 'DATA_CRIACAO'
        Title.Caption = 'Data'
        Width = 80
      end
      item
        FieldName = 'NUMERO_PROTOCOLO'
        Title.Caption = 'Protocolo'
        Width = 110
      end
      item
        FieldName = 'USUARIO_CRIACAO'
        Title.Caption = 'Usuário'
        Width = 90
      end>
  end
end
