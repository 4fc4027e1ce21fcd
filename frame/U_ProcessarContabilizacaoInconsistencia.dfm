inherited F_ProcessarContabilizacaoInconsistencia: TF_ProcessarContabilizacaoInconsistencia
  Width = 800
  Height = 450
  Caption = 'Inconsistências Contábeis'
  object Q_Inconsistencia: TQuery
    DatabaseName = 'Data_Base'
    SQL = (
      'select i.*, substr(i.descricao_erro, 1, 250) descricao'
      '  from DURNA_FIS.inconsistencia_contabilizacao i'
      ' order by i.data, i.especie')
  end
  object DS_Inconsistencia: TDataSource
    DataSet = Q_Inconsistencia
  end
  inherited Panel_ToolBar: TPanel
    Width = 800
    inherited Panel_TopToolBar: TPanel
      Width = 800
      inherited ToolBar1: TToolBar
        Width = 800
        object B_Imprime: TSpeedButton
          Caption = '&Imprime'
        end
      end
    end
    inherited Bevel_Panel: TBevel
      Width = 800
    end
  end
  inherited Panel_Separator_1: TPanel
    Width = 800
  end
  object cxGrid1: TcxGrid
    Top = 48
    Width = 800
    Height = 402
    Align = alClient
    object cxGrid1DBTableView1: TcxGridDBTableView
      DataController.DataSource = DS_Inconsistencia
      OptionsView.Footer = True
      OptionsView.GroupByBox = False
      OptionsData.Editing = False
      OptionsData.Inserting = False
      OptionsData.Deleting = False
      DataController.Summary.FooterSummaryItems = <
        item
          Column = cxGrid1DBTableView1CODIGO_EMPRESA
          Kind = skCount
          Format = 'Total:,0'
        end>
      object cxGrid1DBTableView1CODIGO_EMPRESA: TcxGridDBColumn
        Caption = 'Empresa'
        Width = 60
        DataBinding.FieldName = 'CODIGO_EMPRESA'
      end
      object cxGrid1DBTableView1DATA: TcxGridDBColumn
        Caption = 'Data'
        Width = 80
        DataBinding.FieldName = 'DATA'
      end
      object cxGrid1DBTableView1CHAVE: TcxGridDBColumn
        Caption = 'Chave'
        Width = 100
        DataBinding.FieldName = 'CHAVE'
      end
      object cxGrid1DBTableView1ESPECIE: TcxGridDBColumn
        Caption = 'Espécie'
        Width = 80
        DataBinding.FieldName = 'ESPECIE'
      end
      object cxGrid1DBTableView1DOCUMENTO: TcxGridDBColumn
        Caption = 'Documento'
        Width = 100
        DataBinding.FieldName = 'DOCUMENTO'
      end
      object cxGrid1DBTableView1DESCRICAO: TcxGridDBColumn
        Caption = 'Descrição'
        Width = 360
        DataBinding.FieldName = 'DESCRICAO'
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = cxGrid1DBTableView1
    end
  end
end
