inherited F_TipoCodBar: TF_TipoCodBar
  Width = 600
  Height = 420
  Caption = 'Tipo de CodBar'
  object DS_TipoCodBar: TDataSource
  end
  object Q_Config_Boleto: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Upd_Config_Boleto
  end
  object Upd_Config_Boleto: TUpdateSQL
  end
  object DS_Config_Boleto: TDataSource
    DataSet = Q_Config_Boleto
  end
  object Panel_Cabecalho: TPanel
    Top = 37
    Width = 600
    Height = 64
    Align = alTop
    BevelOuter = bvNone
    object lblCodigo: TLabel
      Left = 8
      Top = 4
      Width = 60
      Height = 14
      Caption = 'Código'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 20
      Width = 60
      Height = 21
      Color = clMenu
      ReadOnly = True
      DataSource = DS_TipoCodBar
      DataField = 'ID_TIPO_CODBAR'
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object lblDescricao: TLabel
      Left = 76
      Top = 4
      Width = 100
      Height = 14
      Caption = 'Descrição'
    end
    object dbDescricaoTipo: TDBEdit
      Left = 76
      Top = 20
      Width = 300
      Height = 21
      DataSource = DS_TipoCodBar
      DataField = 'DESCRICAO'
    end
    object Chk_Padrao: TDBCheckBox
      Left = 388
      Top = 22
      Width = 80
      Height = 17
      Caption = 'Padrão'
      DataSource = DS_TipoCodBar
      DataField = 'CODIGO_BARRA_PADRAO'
      ValueChecked = '1'
      ValueUnchecked = '0'
    end
  end
  object cxGrid1: TDBGrid
    Left = 8
    Top = 109
    Width = 480
    Height = 300
    DataSource = DS_Config_Boleto
    ReadOnly = True
    Columns = <
      item
        FieldName = 'ORDEM'
        Title.Caption = 'Ordem'
        Width = 50
      end
      item
        FieldName = 'NOME_CAMPO'
        Title.Caption = 'Campo'
        Width = 150
      end
      item
        FieldName = 'DESCRICAO'
        Title.Caption = 'Descrição Campo'
        Width = 150
      end
      item
        FieldName = 'POSICAO'
        Title.Caption = 'Posição'
        Width = 50
      end
      item
        FieldName = 'TAMANHO'
        Title.Caption = 'Tamanho'
        Width = 50
      end>
  end
  object bt_Adiciona: TSpeedButton
    Left = 496
    Top = 109
    Width = 96
    Height = 25
    Caption = 'Adiciona'
    Flat = True
  end
  object bt_Modifica: TSpeedButton
    Left = 496
    Top = 139
    Width = 96
    Height = 25
    Caption = 'Modifica'
    Flat = True
  end
  object bt_Excluir: TSpeedButton
    Left = 496
    Top = 169
    Width = 96
    Height = 25
    Caption = 'Exclui'
    Flat = True
  end
end
