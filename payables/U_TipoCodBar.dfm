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
  object cxGrid1: TcxGrid
    Left = 8
    Top = 109
    Width = 480
    Height = 300
    object cxGrid1DBBandedTableView1: TcxGridDBBandedTableView
      DataController.DataSource = DS_Config_Boleto
      OptionsView.GroupByBox = False
      OptionsData.Editing = False
      OptionsData.Inserting = False
      OptionsData.Deleting = False
      object cxGrid1DBBandedTableView1DESCRICAO_TIPO: TcxGridDBBandedColumn
        Caption = 'Tipo'
        Visible = False
        GroupIndex = 0
        DataBinding.FieldName = 'DESCRICAO_TIPO'
      end
      object cxGrid1DBBandedTableView1ORDEM: TcxGridDBBandedColumn
        Caption = 'Ordem'
        Width = 50
        DataBinding.FieldName = 'ORDEM'
      end
      object cxGrid1DBBandedTableView1NOME_CAMPO: TcxGridDBBandedColumn
        Caption = 'Campo'
        Width = 150
        DataBinding.FieldName = 'NOME_CAMPO'
      end
      object cxGrid1DBBandedTableView1DESCRICAO: TcxGridDBBandedColumn
        Caption = 'Descrição Campo'
        Width = 150
        DataBinding.FieldName = 'DESCRICAO'
      end
      object cxGrid1DBBandedTableView1POSICAO: TcxGridDBBandedColumn
        Caption = 'Posição'
        Width = 50
        DataBinding.FieldName = 'POSICAO'
      end
      object cxGrid1DBBandedTableView1TAMANHO: TcxGridDBBandedColumn
        Caption = 'Tamanho'
        Width = 50
        DataBinding.FieldName = 'TAMANHO'
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = cxGrid1DBBandedTableView1
    end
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
